#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class Context;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// The tutorial hand over the counterfeit. The game's tutorial hand is not in
// this build yet: showing it only goes to the event trace
// ("TutorialHandShown" with the screen point it would tap), hiding it goes
// through the game's hook. Once the hand is in, only these two change.
class FindTheOddTutorial {
public:
    static constexpr float ClickTime = 0.6f;

    FindTheOddTutorial() = delete;
    static void ShowHand(Engine::Context& context, const Engine::Camera* camera, const Engine::Vec3& worldPoint);
    static void HideHand();
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
