/*
 * Starts one tween for each linked leaf on the first unlock and ignores later calls. The flag is
 * set as the swing starts, so the door reads as unlocked while its leaves are still turning.
 */
#include "game/minigames/wobble_money/DoorNormal.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

void DoorNormal::Unlock() {
    // Two bundles may open the same door; it swings once.
    if (_unlocked) {
        return;
    }
    _unlocked = true;
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    if (door1 != nullptr) {
        tweens.RotateLocalAxis(*door1, Engine::TweenScheduler::Axis::Y, rotateValue, SwingTime)
            .SetEase(Engine::Ease::InOutBack);
    }
    // The opposite sign parts the leaves: with the default 100, one gets 100 and the other -100.
    if (door2 != nullptr) {
        tweens.RotateLocalAxis(*door2, Engine::TweenScheduler::Axis::Y, -rotateValue, SwingTime)
            .SetEase(Engine::Ease::InOutBack);
    }
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
