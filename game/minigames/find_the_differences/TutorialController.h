#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
} // namespace GameMechBehaviours::Tutorial

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// The level's tutorial hand: one phase per difference, each a tap on the
// fake note. One hint shows at a time; a new one waits until the last ends.
class TutorialController : public Engine::Component {
public:
    static constexpr float ShowDelay = 0.25f;
    static constexpr float ExtraHold = 1.0f;

    // Editor link and the camera the hand is projected through; not owned.
    void SetLinks(Tutorial::EasyTutorialHandler* handler, Engine::Camera* camera) {
        tutorialHandler = handler;
        _camera = camera;
    }

    // Shows phase index after a moment, for durationTime + 1 s, then hides
    // it again unless infinite (then it stays until FinishTutorial). Does
    // nothing while an earlier hint is still on.
    void ShowTutorial(int index, float durationTime, bool infinite);
    // Hides the hand and drops a hint still pending.
    void FinishTutorial();
    bool IsTutorialFinished() const { return _tutorialFinished; }

private:
    Engine::Routine HintRoutine(int index, float durationTime, bool infinite);

    Tutorial::EasyTutorialHandler* tutorialHandler = nullptr;
    Engine::Camera* _camera = nullptr;
    bool _tutorialFinished = true;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
