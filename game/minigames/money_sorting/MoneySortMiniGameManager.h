#pragma once

#include "engine/events/Subscription.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/money_sorting/MoneySortingTypes.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Transform;
}
namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace Utilities {
class AnimEventTriggerDetector;
} // namespace Utilities

namespace SortingMoneyMiniGame {

class SortableMoneyBehaviour;
class SortingAreasBehaviour;
class SortingMoneyStackBehaviour;

// Three piles of three denominations and a deck of notes: the player drags
// each note onto a pile. Every note scores once, plus when it lands on its
// own denomination and minus otherwise; the level ends with success when
// the deck is empty.
class MoneySortMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    static constexpr float FinishDelay = 1.75f;
    static constexpr float TutorialDelay = 3.0f;

    struct SortingMoneyLevel {
        PriceTypes firstPrice = PriceTypes::Price_50;  // left pile
        PriceTypes secondPrice = PriceTypes::Price_100; // middle pile
        PriceTypes thirdPrice = PriceTypes::Price_200;  // right pile
        int moneySize = 1;
    };

    // What the template sets, as the editor would.
    struct Links {
        GameMechBehaviours::Tutorial::EasyTutorialHandler* TutorialHandler = nullptr;
        std::vector<SortableMoneyBehaviour*> MoneyBehaviours;
        Utilities::AnimEventTriggerDetector* MoneyEnteranceAnimEventTriggerDetector = nullptr;
        Engine::Camera* MoneySortCamera = nullptr;
        SortingAreasBehaviour* LeftStack = nullptr;
        SortingAreasBehaviour* MidStack = nullptr;
        SortingAreasBehaviour* RightStack = nullptr;
        Engine::Animator* StackContainerAnimator = nullptr;
        std::vector<SortingMoneyLevel> SortingMoneyLevelsList;
        int ScoreAmount = 10;
    };

    MoneySortMiniGameManager() : MiniGameManager(MiniGameTypes::MoneySorting) {}
    ~MoneySortMiniGameManager() override;

    void SetLinks(Links links);

    // The running instance's camera and active piles; nullptr without one.
    static MoneySortMiniGameManager* Instance() { return _instance; }
    static Engine::Camera* Camera();
    static SortingMoneyStackBehaviour* LeftStack();
    static SortingMoneyStackBehaviour* MidStack();
    static SortingMoneyStackBehaviour* RightStack();

    Engine::Camera* MiniGameCamera() const override { return _moneySortCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    // Pile highlight for where a dragged note would land.
    void RaiseStack(StackLocation location);

    int CurrentLevel() const { return _currentLevel; }
    int CurrentLevelMoneyCount() const { return _currentLevelMoneyCount; }
    int CurrentSessionLeftMoney() const { return _currentSessionLeftMoney; }
    int ScoreAmount() const { return scoreAmount; }
    const std::vector<SortableMoneyBehaviour*>& MoneyBehaviours() const { return _moneyBehaviours; }
    SortingAreasBehaviour* LeftArea() const { return _leftStack; }
    SortingAreasBehaviour* MidArea() const { return _midStack; }
    SortingAreasBehaviour* RightArea() const { return _rightStack; }
    // The note the player may move now, or nullptr.
    SortableMoneyBehaviour* ActiveMoney() const;
    bool IsLevelOver() const { return _levelOver; }
    bool FirstInputTaken() const { return _firstInputTaken; }
    // Phase 0 drags the top note onto the pile of its own value.
    GameMechBehaviours::Tutorial::EasyTutorialHandler* Tutorial() const { return _tutorialHandler; }

protected:
    void Awake() override;

private:
    void InitializeMiniGame(int levelIndex);
    void OnAnimEvent(const std::string& key);
    void ActivateNextMoney();
    void OnMoneyPlaced(bool isCorrect);
    void OnFirstInput();
    void LandAll();
    void ShowTutorialHand();
    void ScheduleFinish();

    static inline MoneySortMiniGameManager* _instance = nullptr;

    GameMechBehaviours::Tutorial::EasyTutorialHandler* _tutorialHandler = nullptr;
    std::vector<SortableMoneyBehaviour*> _moneyBehaviours;
    Utilities::AnimEventTriggerDetector* _moneyEnteranceAnimEventTriggerDetector = nullptr;
    Engine::Camera* _moneySortCamera = nullptr;
    SortingAreasBehaviour* _leftStack = nullptr;
    SortingAreasBehaviour* _midStack = nullptr;
    SortingAreasBehaviour* _rightStack = nullptr;
    Engine::Animator* _stackContainerAnimator = nullptr;
    std::vector<SortingMoneyLevel> _sortingMoneyLevelsList;
    int scoreAmount = 10;
    int _currentLevel = 0;
    int _currentLevelMoneyCount = 0;
    int _currentSessionLeftMoney = 0;
    bool _firstInputTaken = false;
    bool _levelOver = false;
    bool _finishOnActivation = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace SortingMoneyMiniGame
