/*
 * Stands in for the tutorial hand by writing an event trace entry with the click's timing and
 * screen position, and passes hiding on to the game hooks.
 */
#include "game/minigames/find_the_odd/FindTheOddTutorial.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "game/core/GameHooks.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

void FindTheOddTutorial::ShowHand(Engine::Context& context, const Engine::Camera* camera,
                                  const Engine::Vec3& worldPoint) {
    Engine::Json facts{{"kind", "FindTheOdd"}, {"action", "Click"}, {"time", ClickTime}};
    // Without a camera the entry is still written, just without x and y.
    if (camera != nullptr) {
        const Engine::Vec3 screen = camera->WorldToScreenPoint(worldPoint);
        facts["x"] = screen.x;
        facts["y"] = screen.y;
    }
    context.Trace().Write("TutorialHandShown", std::move(facts));
}

void FindTheOddTutorial::HideHand() { Managers::GameHooks::HideTutorialHand(); }

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
