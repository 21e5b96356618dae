#pragma once

#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/SecondChanceOffer.h"

#include <functional>
#include <string>
#include <vector>

namespace PinMiniGame {

class PinMiniGameLevelData;

// Pull the pins so that the green bales fall into the suitcase. A green
// bale in the shredder loses the level, with one second chance for a
// rewarded video, which rebuilds the level in place.
class PinMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    static constexpr int BaleScore = 10;
    static constexpr const char* RewardedPlacement = "PinRewarded";
    // With all but one bale in, the level is won this long after.
    static constexpr float AllButOneDelay = 3.0f;
    static constexpr float AllArrivedDelay = 2.0f;
    // How long the all-but-one win waits at most for a bale still falling.
    static constexpr float FallingWaitLimit = 5.0f;

    PinMiniGameManager() : MiniGameManager(MiniGameTypes::Pin) {}
    ~PinMiniGameManager() override;

    // Editor links: the level templates and the camera.
    std::vector<Engine::Template> LevelPrefabs;
    void SetMainCamera(Engine::Camera* camera) { _mainCamera = camera; }

    static PinMiniGameManager* Instance() { return _instance; }

    Engine::Camera* MiniGameCamera() const override { return _mainCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return true; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    void OnNewBaleDrops(bool correctPlace, int score);
    void RestartPin();
    void OpenUpRewardedUI();

    // The level instance in play, or nullptr.
    PinMiniGameLevelData* CurrentLevel() const;
    int Counter() const { return _counter; }
    int LevelIndex() const { return _levelIndex; }
    bool IsRewardedUIOpened() const { return _rewardedUIOpened; }
    bool IsGameFinished() const { return _gameFinished; }

protected:
    void OnDestroy() override;

private:
    void InstantiateLevel();
    void Finish(bool isSuccessful);
    void RunDelayed(float seconds, std::function<void()> action);
    bool IsABaleFalling() const;
    Engine::Routine AllButOneRoutine();

    static inline PinMiniGameManager* _instance = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    int _counter = 0;
    int _levelIndex = 0;
    bool _rewardedUIOpened = false;
    bool _gameFinished = false;
    GameMechBehaviours::MiniGames::SecondChanceOffer _offer;
    bool _finishCalled = false;
    Engine::Handle<Engine::GameObject> _currentPinMiniGame;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace PinMiniGame
