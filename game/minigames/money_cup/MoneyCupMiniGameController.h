#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine
namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace GameMechBehaviours::MiniGames::MoneyCup {

class Level;
class MoneyCupMiniGame;
class Suitcase;

// Runs one level of the shell game: shows the shuffle, takes one pick per
// try, scores it, and wins or asks for a second try.
class MoneyCupMiniGameController : public Engine::Component {
public:
    static constexpr int RightScore = 100;
    static constexpr int WrongScore = -50;
    static constexpr float ShuffleDelay = 1.0f;
    static constexpr float TutorialDelay = 8.5f;
    static constexpr float ResultDelay = 2.0f;

    struct Links {
        MoneyCupMiniGame* miniGame = nullptr;
        Engine::Camera* miniGameCamera = nullptr;
        std::vector<Engine::Template> levels;
        Tutorial::EasyTutorialHandler* easyTutorialHandler = nullptr;
        // Where the tutorial hand points: moved onto the suitcase with the money.
        Engine::GameObject* tutorialToTransform = nullptr;
    };
    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    ~MoneyCupMiniGameController() override;

    static MoneyCupMiniGameController* Instance() { return _instance; }

    Engine::Camera* miniGameCamera() const { return _links.miniGameCamera; }

    // False when there is no level to play (logged).
    bool Init(int levelIndex);
    void GetScore(int score);
    void Win();
    void SecondChange();
    // A second try bought: the suitcases shake again and a pick is taken.
    void RetryLoad();
    void StartTutorial();
    void FinishTutorial();
    // A press on a suitcase; ignored unless picking is allowed.
    void Pick(Suitcase& suitcase);

    // Picking is allowed.
    bool isObjectsInteractable = false;
    Level* currentLevelBeheviour = nullptr;
    // The template the session's index was mapped to.
    int PlayedLevel() const { return _playedLevel; }

protected:
    void Awake() override;

private:
    Engine::Routine InitRoutine();
    Engine::Routine AfterPick(bool right);

    static inline MoneyCupMiniGameController* _instance = nullptr;

    Links _links;
    Engine::GameObject* _currentLevel = nullptr;
    int _playedLevel = 0;
};

} // namespace GameMechBehaviours::MiniGames::MoneyCup
