/*
 * Passes a press on to the bar's OnClick, which decides whether the tap counts.
 */
#include "game/minigames/timing_throw/TimingThrowInvisButton.h"

#include "game/minigames/timing_throw/TimingThrowBar.h"

namespace TimingThrowMoney {

void TimingThrowInvisButton::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    if (_timingThrowBar != nullptr) {
        _timingThrowBar->OnClick();
    }
}

} // namespace TimingThrowMoney
