#pragma once

#include "engine/events/Subscription.h"
#include "game/minigames/framework/MiniGameManager.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class PaintableSurface;
}
namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace Utilities {
class AnimEventTriggerDetector;
} // namespace Utilities
namespace GameMechBehaviours::GameItems {
class IroningMoneyBehaviour;
}

namespace IroningMoneyMiniGame {

class IroningMoneyStackBehaviour;

// Crumpled notes come to the ironing board one at a time; the player irons
// each flat and drags it onto the pile. A flat note scores plus, a crumpled
// one minus; after the last note the level ends with success.
class IroningMoneyMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    using IroningMoneyBehaviour = GameMechBehaviours::GameItems::IroningMoneyBehaviour;
    static constexpr float FinishDelay = 1.0f;
    static constexpr float TutorialDelay = 2.0f;

    // The iron's own threshold (IronBehaviour::FULL_PAINT_TRESHOLD), for
    // levels that ask for no other.
    static constexpr int DefaultFullPaintTexels = 16500;

    struct IroningMoneyLevel {
        int moneySize = 1;
        // Texels of a note that must carry the iron's trace before it turns
        // flat: a level may ask for more of the note ironed, or less.
        int fullPaintTexels = DefaultFullPaintTexels;
    };
    struct Links {
        GameMechBehaviours::Tutorial::EasyTutorialHandler* TutorialHandler = nullptr;
        Engine::Camera* MoneyIroningCamera = nullptr;
        std::vector<IroningMoneyBehaviour*> MoneyBehaviours;
        Utilities::AnimEventTriggerDetector* MoneyEnteranceAnimEventTriggerDetector = nullptr;
        std::vector<IroningMoneyLevel> IroningMoneyLevelsList;
        int ScoreAmount = 10;
        Engine::Animator* StackContainerAnimator = nullptr;
        Engine::GameObject* MoneyIroningPoint = nullptr;
        IroningMoneyStackBehaviour* MoneyStackBehaviour = nullptr;
    };

    IroningMoneyMiniGameManager() : MiniGameManager(MiniGameTypes::MoneyIroning) {}
    ~IroningMoneyMiniGameManager() override;

    void SetLinks(Links links);

    static IroningMoneyMiniGameManager* Instance() { return _instance; }
    static Engine::Camera* Camera();
    static Engine::GameObject* MoneyIroningPoint();
    static IroningMoneyStackBehaviour* MoneyStack();
    static bool FullyIroned();
    // The paint surface of the note on the board, or nullptr.
    static Engine::PaintableSurface* ActiveSurface();
    // How many of its texels the level's notes need ironed to turn flat.
    static int FullPaintTexels();

    Engine::Camera* MiniGameCamera() const override { return _moneyIroningCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    int CurrentLevel() const { return _currentLevel; }
    int CurrentLevelMoneyCount() const { return _currentLevelMoneyCount; }
    int CurrentSessionLeftMoney() const { return _currentSessionLeftMoney; }
    const std::vector<IroningMoneyBehaviour*>& MoneyBehaviours() const { return _moneyBehaviours; }
    // The note that is (or is coming) on the board, or nullptr.
    IroningMoneyBehaviour* ActiveMoney() const;
    // Phase 0 drags the iron onto the board.
    GameMechBehaviours::Tutorial::EasyTutorialHandler* Tutorial() const { return _tutorialHandler; }
    bool IsTutorialFinished() const { return isTutorialFinihed; }

protected:
    void Awake() override;

private:
    void InitializeMiniGame(int levelIndex);
    void OnAnimEvent(const std::string& key);
    void ActivateNextMoney();
    void OnMoneyFullyIroned(bool value);
    void OnMoneyMovedToStack();
    void ScheduleFinish();

    // Set by Awake and by each activation, so the latest of these wins when several managers
    // exist.
    static inline IroningMoneyMiniGameManager* _instance = nullptr;

    Engine::Camera* _moneyIroningCamera = nullptr;
    std::vector<IroningMoneyBehaviour*> _moneyBehaviours;
    Utilities::AnimEventTriggerDetector* _moneyEnteranceAnimEventTriggerDetector = nullptr;
    std::vector<IroningMoneyLevel> _ironingMoneyLevelsList;
    int scoreAmount = 10;
    Engine::Animator* _stackContainerAnimator = nullptr;
    GameMechBehaviours::Tutorial::EasyTutorialHandler* _tutorialHandler = nullptr;
    Engine::GameObject* _moneyIroningPoint = nullptr;
    IroningMoneyStackBehaviour* _moneyStackBehaviour = nullptr;
    int _currentLevelMoneyCount = 0;
    int _currentSessionLeftMoney = 0;
    int _currentLevel = 0;
    int _fullPaintTexels = DefaultFullPaintTexels;
    bool isTutorialFinihed = false;
    // Belongs to the active note alone: set by the iron's event and cleared at each landing.
    bool _fullyIroned = false;
    // Set after the last landing or a failed setup; from then on there is no active note.
    bool _levelOver = false;
    bool _finishOnActivation = false;
    // Filled on each start and emptied before deactivation, so handlers live only as long as the
    // level.
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace IroningMoneyMiniGame
