/*
 * Holds the state of a fishing round and gives the rest of the game access to it. The scene
 * builder fills Links once and passes it in; the framework then drives the activation hooks, and
 * the counts, flags and subscriptions follow the level being played. The static accessors reach
 * the current manager through _instance and return null when there is none.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/minigames/framework/MiniGameManager.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace GameMechBehaviours::MiniGames::MoneyFishing {

class MoneyFishingLevelBehaviour;
class StickController;

// Catch the moneys: every banknote of the level carried into the suitcase
// of its colour scores 15; the last one wins. It cannot be lost, and the
// host's restart button stays.
class MoneyFishingMiniGameManager : public MiniGameManager {
public:
    static constexpr const char* FishLayer = "Fish";
    static constexpr const char* CatchedMoneyLayer = "CatchedMoney";
    // Leaves time for one full 0.8-second pulse of the suitcases' LevelCompleted clip before the
    // game finishes.
    static constexpr float FinishDelay = 1.0f;
    static constexpr float TutorialDelay = 1.5f;

    // Plain pointers to parts of the built scene; the manager does not delete them.
    struct Links {
        // The position in this list is the level index, so the order of the level file is the
        // order of play.
        std::vector<MoneyFishingLevelBehaviour*> LevelsList;
        Engine::Camera* MoneyFishingCamera = nullptr;
        StickController* Stick = nullptr;
        // Phase 0 drags the rod onto a banknote.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* TutorialHandler = nullptr;
        Engine::GameObject* InteractedFishParent = nullptr;
        Engine::Animator* PinkSuitCaseLevelCompletedAnimator = nullptr;
        Engine::Animator* GreenSuitCaseLevelCompletedAnimator = nullptr;
    };

    MoneyFishingMiniGameManager() : MiniGameManager(MiniGameTypes::MoneyFishing) {}
    void SetLinks(Links links) { _links = std::move(links); }

    // Static, so listeners need no manager to subscribe, and it does not say which manager raised
    // it.
    static inline Engine::Event<> LevelCompleted;
    static MoneyFishingMiniGameManager* Instance() { return _instance; }
    static Engine::Camera* MoneyFishingCamera() { return _instance != nullptr ? _instance->_links.MoneyFishingCamera : nullptr; }
    static Engine::GameObject* InteractedFishParent() {
        return _instance != nullptr ? _instance->_links.InteractedFishParent : nullptr;
    }

    Engine::Camera* MiniGameCamera() const override { return _links.MoneyFishingCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    // The index is clamped to the last level.
    void InitializeMiniGame(int levelIndex);
    // Works on the links, so SetLinks must come first; with an empty list it logs an error and
    // leaves no new level started.
    void InitializeLevel(int levelIndex);
    void GetScore(int score);
    void FinishTutorial();

    MoneyFishingLevelBehaviour* CurrentLevel() const { return _currentLevel; }
    StickController* Stick() const { return _links.Stick; }
    int MoneyCount() const { return _currentLevelMoneyCount; }
    // Starts equal to MoneyCount() and drops by one per scored note; the autoplay fishes until it
    // reaches 0.
    int MoneyRemained() const { return _currentLevelMoneyRemained; }
    bool IsTutorialShowing() const { return _tutorialShowing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine StartTutorialLater();
    Engine::Routine FinishLater();

    static inline MoneyFishingMiniGameManager* _instance = nullptr;

    Links _links;
    // Goes from false to true once and stays there, unlike _finishing, which each level start
    // resets.
    bool _isTutorialEnded = false;
    bool _tutorialShowing = false;
    bool _finishing = false;
    // Null until a level has been initialised.
    MoneyFishingLevelBehaviour* _currentLevel = nullptr;
    int _currentLevelMoneyCount = 0;
    int _currentLevelMoneyRemained = 0;
    // The handlers capture this, so the list is emptied on deactivation and on destruction.
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
