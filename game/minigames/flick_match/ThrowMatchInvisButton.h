#pragma once

#include "game/minigames/framework/PlayerInputBase.h"

namespace GameMechBehaviours::MiniGames {

class FlickMatchBar;

// An invisible target over the whole screen: any press is a tap on the bar.
class ThrowMatchInvisButton : public InputControllers::PlayerInputBase {
public:
    void SetBar(FlickMatchBar* flickMatchBar) { _flickMatchBar = flickMatchBar; }

protected:
    void OnObjectDragged(const Engine::PointerEvent& /*event*/) override {}
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& /*event*/) override {}
    void InitOnActivate() override {}

private:
    FlickMatchBar* _flickMatchBar = nullptr;
};

} // namespace GameMechBehaviours::MiniGames
