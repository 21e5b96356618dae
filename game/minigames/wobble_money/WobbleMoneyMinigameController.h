#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tweens/TweenScheduler.h"

#include <vector>

namespace Engine {
class Camera;
} // namespace Engine

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
} // namespace GameMechBehaviours::Tutorial

namespace GameMechBehaviours::MiniGames::WobbleMoney {

class InputContainer;
class WobbleMoneyLevel;
class WobbleMoneyMinigame;

// Runs one maze: builds it, shows the hand until the first press, counts
// the money (+50 a bundle) and ends the level at the exit.
class WobbleMoneyMinigameController : public Engine::Component {
public:
    static constexpr int MoneyScore = 50;
    static constexpr float FirstHintDelay = 0.1f;
    static constexpr float HintRepeat = 3.0f;
    static constexpr float DragHintDelay = 1.2f;

    // Editor links, set by the template. None is owned.
    struct Links {
        WobbleMoneyMinigame* minigame = nullptr;
        Engine::Camera* minigameCamera = nullptr;
        // One template per maze; each builds a WobbleMoneyLevel root.
        std::vector<Engine::Template> levels;
        Tutorial::EasyTutorialHandler* easyTutorialHandler = nullptr;
        InputContainer* inputContainer = nullptr;
    };

    ~WobbleMoneyMinigameController() override;
    void SetLinks(Links links) { _links = std::move(links); }

    // The running instance, or nullptr.
    static WobbleMoneyMinigameController* Instance() { return _instance; }

    // Builds the maze the index plays (the list repeats past its end).
    void Init(int levelIndex);
    void GetScore();
    // The character is out: the level is won, once; the character stops.
    void WinGame();
    // The hand presses on the character, then drags it to its first goal.
    void ShowTutorial();
    void TutorialDelayed();
    void CloseTutorial();

    Engine::Camera* MinigameCamera() const { return _links.minigameCamera; }
    WobbleMoneyLevel* CurrentLevel() const { return _currentLevel; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    bool IsWon() const { return _won; }
    bool IsHintRepeating() const { return _hintRepeating; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine RepeatHint();
    void OnPress();

    Links _links;
    static inline WobbleMoneyMinigameController* _instance = nullptr;
    Engine::GameObject* _currentLevelObject = nullptr;
    WobbleMoneyLevel* _currentLevel = nullptr;
    int _currentLevelIndex = 0;
    bool _won = false;
    bool _hintRepeating = false;
    Engine::RoutineHandle _hintRoutine;
    Engine::TweenHandle _dragHint;
    Engine::Subscription _pressSubscription;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
