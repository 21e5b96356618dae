#pragma once

#include "engine/scene/Component.h"

namespace TimingThrowMoney {

// Plays the timing throw by pointer input only: while the bar waits for a
// tap, it presses the screen when the indicator stands in the green zone
// (Mode::Win) or well outside it (Mode::Fail), and releases on the next
// frame. It reads the indicator after the frame's tweens have moved it, and
// the press reaches the bar when the next frame begins, before the
// indicator moves again, so the tap lands where the bot saw it.
class TimingThrowAutoplay : public Engine::Component {
public:
    enum class Mode { Win, Fail };
    // How far outside the zone a losing tap lands, in the bar's units.
    static constexpr float MissMargin = 0.5f;

    void SetMode(Mode mode) { _mode = mode; }

protected:
    void LateUpdate() override;

private:
    Mode _mode = Mode::Win;
    bool _pressed = false;
};

} // namespace TimingThrowMoney
