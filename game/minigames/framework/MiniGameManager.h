#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/MiniGameTypes.h"

namespace Engine {
class Camera;
}

namespace GameMechBehaviours::MiniGames {

// The root component of every mini-game template. The host creates the
// instance inactive, activates it once with the session's mini-game level
// index, and destroys it after it finished or was restarted (unless it
// restarts itself). A mini-game calls StartMiniGame once, GainScore for
// every change, FinishMiniGame once, and removes its static subscriptions
// in OnJustBeforeMiniGameDeActivated.
class MiniGameManager : public Engine::Component {
public:
    using MiniGameTypes = Managers::MiniGameTypes;

    explicit MiniGameManager(MiniGameTypes gameType) : _gameType(gameType) {}

    MiniGameTypes GameType() const { return _gameType; }

    Engine::Event<> Started;
    Engine::Event<int> Scored;
    Engine::Event<bool> Finished;
    Engine::Event<> RestartedInternally;

    // The camera the host freezes the last frame from; owned by the mini-game.
    virtual Engine::Camera* MiniGameCamera() const = 0;
    // The mini-game's own screen canvas, or nullptr (most have none).
    virtual Engine::GameObject* MiniGameCanvas() const = 0;
    virtual bool HideRestartButton() const = 0;
    // True when it restarts in place; such a mini-game also hides the button.
    virtual bool HasOwnRestartSystem() const = 0;
    virtual void OnJustBeforeMiniGameActivated(int minigameLevelIndex) = 0;
    virtual void OnJustAfterMiniGameActivated() = 0;
    virtual void OnJustBeforeMiniGameDeActivated() = 0;
    virtual void OnJustAfterMiniGameDeActivated() = 0;

    void ActivateMiniGame(int miniGameLevelIndex);
    void DeActivateMiniGame();
    void StartMiniGame();
    void GainScore(int scoreAmount);
    // On success the keys check runs first (it may open the chest room).
    void FinishMiniGame(bool isSuccessful);
    void RestartMiniGame();

private:
    MiniGameTypes _gameType;
};

} // namespace GameMechBehaviours::MiniGames
