#pragma once

#include "engine/events/Subscription.h"
#include "game/minigames/find_the_odd/FindTheOddLevel.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <vector>

namespace Engine {
class Animator;
class Renderer;
class Transform;
} // namespace Engine
namespace Utilities {
class AnimEventTriggerDetector;
}

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace GameMechBehaviours::MiniGames::FindTheOdd {

class FindTheOddDeckBehaviour;
class FindTheOddLooks;
class FindTheOddShredderBehaviour;
class FindTheOddStackBehaviour;

// Layers of notes, each hiding one counterfeit: tap it and it goes to the
// shredder while the genuine notes land on the money stack (+scoreAmount);
// tap a genuine note and the counterfeit shows itself before the layer
// bursts (-scoreAmount). After the last layer the level ends with success.
class FindTheOddMiniGameManager : public MiniGameManager {
public:
    static constexpr float InputUnlockDelay = 1.05f;
    static constexpr float FinishDelay = 0.8f;
    static constexpr float TutorialDelay = 4.0f;
    static constexpr float LayerStepDelay = 1.0f;
    static constexpr float ShredVibrationSeconds = 1.2f;

    // Editor links, set by the template. None is owned.
    struct Links {
        Engine::Camera* FindTheOddCamera = nullptr;
        Engine::Animator* ShredderAnimator = nullptr;
        Engine::Animator* MoneyStackAnimator = nullptr;
        Engine::Renderer* ShredderFakeMoney = nullptr;
        Engine::Renderer* MoneyDeckFakeMoney = nullptr;
        Engine::Transform* MoneyToShredInitialTransform = nullptr;
        Engine::Transform* MoneyToDeckInitialTransform = nullptr;
        std::vector<FindTheOddStackBehaviour*> LayersObjectsList;
        FindTheOddDeckBehaviour* Deck = nullptr;
        FindTheOddShredderBehaviour* Shredder = nullptr;
        Utilities::AnimEventTriggerDetector* DeckingEndDetector = nullptr;
        FindTheOddLooks* Looks = nullptr;
        // Phase 0 taps the counterfeit of the first layer.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* TutorialHandler = nullptr;
    };

    FindTheOddMiniGameManager() : MiniGameManager(MiniGameTypes::FindTheOdd) {}
    ~FindTheOddMiniGameManager() override;

    void SetLinks(Links links) { _links = std::move(links); }
    void SetLevels(std::vector<FindTheOddLevel> levels, int scoreAmount);

    // The running instance, or nullptr.
    static FindTheOddMiniGameManager* Instance() { return _instance; }
    static Engine::Transform* MoneyToShredInitialTransform();
    static Engine::Transform* MoneyToDeckInitialTransform();

    Engine::Camera* MiniGameCamera() const override { return _links.FindTheOddCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    int CurrentLayer() const { return _currentLayer; }
    int LayerCount() const;
    int CurrentLevel() const { return _currentLevel; }
    int ScoreAmount() const { return scoreAmount; }
    bool IsTutorialFinished() const { return isTutorialFinished; }
    GameMechBehaviours::Tutorial::EasyTutorialHandler* Tutorial() const { return _links.TutorialHandler; }
    // The layer being played, or nullptr once all are done.
    FindTheOddStackBehaviour* CurrentLayerObject() const;
    // True while a tap on a note of the current layer would count.
    bool IsWaitingForTap() const;

protected:
    void Awake() override;

private:
    void InitializeMiniGame(int levelIndex);
    void FinishTutorial();
    void SetNewLayerConditions();
    void OnTrueMoneySelected();
    void OnWrongMoneySelected();
    void OnShredMoneyArrived();
    void OnDeckMoneyArrived();
    void OnLayerDone();
    Engine::Routine DeactivateLayerLater(int layer, float delay);
    Engine::Routine MissedLayerRoutine();
    Engine::Routine LayerWithoutStackRoutine();
    const LayerData* CurrentLayerData() const;

    Links _links;
    std::vector<FindTheOddLevel> _findTheOddLevelsList;
    int scoreAmount = 20;
    bool isTutorialFinished = false;
    static inline FindTheOddMiniGameManager* _instance = nullptr;
    int _currentLevel = 0;
    int _currentLayer = 0;
    bool _oneMoneyArrived = false;
    // A found layer waits for the stack's end event; any other end event
    // (a stray or a second one) is ignored, so no layer is scored twice.
    bool _awaitingStack = false;
    bool _finishing = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
