/*
 * Snaps the camera to its target in the late update, without smoothing.
 */
#include "game/minigames/money_run/PlayerCamera.h"

#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

void PlayerCamera::LateUpdate() {
    if (!follow || playerCameraTrans == nullptr) {
        return;
    }
    const Engine::Vec3 target = playerCameraTrans->GetTransform().Position();
    // No offset is added, so any distance from the runner must come from where playerCameraTrans
    // sits.
    const Engine::Vec3 newCamPos(GetTransform().Position().x, target.y, target.z);
    GetTransform().SetPosition(newCamPos);
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
