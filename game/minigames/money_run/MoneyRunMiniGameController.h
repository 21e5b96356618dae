#pragma once

#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/minigames/money_run/MoneyRunLevels.h"
#include "game/minigames/framework/SecondChanceOffer.h"

#include <functional>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace GameMechBehaviours::MiniGames::MoneyRun {

class InputArea;
class MoneyRunMiniGame;
class PlayerCharacter;

// Runs one level: builds its track under itself, waits for the player's
// first drag, starts the runner, scores the picks, offers the second chance
// after a death and ends the level once.
class MoneyRunMiniGameController : public Engine::Component {
public:
    static constexpr int PickScore = 30;
    static constexpr float StartDelay = 1.5f;
    static constexpr float TutorialDelay = 0.1f;
    static constexpr float WinDelay = 0.4f;
    static constexpr float RetryDelay = 0.5f;
    static constexpr const char* RewardedPlacement = "MoneyRun";

    // Builds the objects of one level under `parent`, with their trigger
    // colliders; the template supplies the looks.
    using LevelBuilder = std::function<void(Engine::GameObject& parent, const MoneyRunLevel&)>;

    MoneyRunMiniGame* minigame = nullptr;
    PlayerCharacter* playerCharacter = nullptr;
    // Phase 0 drags the runner sideways, until the first drag.
    Tutorial::EasyTutorialHandler* easyTutorialHandler = nullptr;
    Engine::Camera* minigameCamera = nullptr;
    InputArea* inputArea = nullptr;
    std::vector<MoneyRunLevel> levels;
    LevelBuilder levelBuilder;

    static MoneyRunMiniGameController* Instance() { return _instance; }

    void Init(int levelIndex);
    void GetScore();
    void PlayerRun();
    void Win();
    void SecondChange();
    void RetryLoad();
    // Withdraws an open second-chance offer (the level is being left).
    void CancelOffer() { _secondChance.Cancel(); }

    const MoneyRunLevel* CurrentLevel() const;
    // The objects of the level being run, or nullptr before Init.
    Engine::GameObject* CurrentLevelObject() const { return _currentLevel; }
    int PlayedLevel() const { return _playedLevel; }
    bool IsRunning() const;
    bool IsWon() const { return _won; }
    bool IsFinished() const { return _finished; }
    bool IsOfferingSecondChance() const { return _secondChance.IsPending(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine StartWhenReady();
    Engine::Routine WinRoutine();
    Engine::Routine RetryRoutine();
    // Once only; later calls are ignored.
    void Finish(bool success);

    static inline MoneyRunMiniGameController* _instance = nullptr;

    Engine::GameObject* _currentLevel = nullptr;
    int _playedLevel = 0;
    bool _won = false;
    bool _finished = false;
    GameMechBehaviours::MiniGames::SecondChanceOffer _secondChance;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
