#pragma once

#include "game/minigames/framework/PlayerInputBase.h"

namespace GameMechBehaviours::MiniGames::CrossRoad {

class CrossRoadMiniGameManager;

// The big button under the road: each press moves the banknote in play one
// step forward.
class RoadButton : public InputControllers::PlayerInputBase {
public:
    void SetManager(CrossRoadMiniGameManager* manager) { _crossRoadMiniGameManager = manager; }

protected:
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& /*event*/) override {}
    void OnObjectReleased(const Engine::PointerEvent& /*event*/) override {}
    void InitOnActivate() override {}

private:
    CrossRoadMiniGameManager* _crossRoadMiniGameManager = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
