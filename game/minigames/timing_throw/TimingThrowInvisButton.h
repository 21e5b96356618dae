#pragma once

#include "game/minigames/framework/PlayerInputBase.h"

namespace TimingThrowMoney {

class TimingThrowBar;

// An invisible target over the whole screen: any press is a tap on the bar.
class TimingThrowInvisButton : public InputControllers::PlayerInputBase {
public:
    void SetBar(TimingThrowBar* timingThrowBar) { _timingThrowBar = timingThrowBar; }

protected:
    void OnObjectDragged(const Engine::PointerEvent& /*event*/) override {}
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& /*event*/) override {}
    void InitOnActivate() override {}

private:
    TimingThrowBar* _timingThrowBar = nullptr;
};

} // namespace TimingThrowMoney
