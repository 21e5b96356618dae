/*
 * Turns each press of the button into one JumpCurrentMoney call on the manager; a press before a
 * manager is set does nothing.
 */
#include "game/minigames/cross_road/RoadButton.h"

#include "game/minigames/cross_road/CrossRoadMiniGameManager.h"

namespace GameMechBehaviours::MiniGames::CrossRoad {

void RoadButton::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    if (_crossRoadMiniGameManager != nullptr) {
        _crossRoadMiniGameManager->JumpCurrentMoney();
    }
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
