#pragma once

#include "engine/scene/Component.h"

namespace GameMechBehaviours::MetaGames::Wheel {

class Wheel3DButton;
class WheelOfFortuneManager;

// Plays the wheel by taps only: it taps the spin button whenever the wheel
// is ready, and on the mega wheel either the video button (Mode::Watch;
// when no video comes after a few tries it says no thanks) or no thanks at
// once (Mode::Decline, the nearest the wheel has to losing).
class WheelOfFortuneAutoplay : public Engine::Component {
public:
    enum class Mode { Watch, Decline };
    static constexpr int PointerId = 0;
    // Frames between taps, as a player would leave.
    static constexpr int TapGap = 20;
    // A video that is not there yet may still be loading: the bot asks again
    // a few times, a second and a half apart, before it says no thanks.
    static constexpr int VideoTries = 6;
    static constexpr int VideoGap = 90;

    void SetLinks(WheelOfFortuneManager* manager, Mode mode) {
        _manager = manager;
        _mode = mode;
    }

protected:
    void LateUpdate() override;

private:
    void Tap(Wheel3DButton& button);

    WheelOfFortuneManager* _manager = nullptr;
    Mode _mode = Mode::Watch;
    int _wait = TapGap;
    int _videoTaps = 0;
};

} // namespace GameMechBehaviours::MetaGames::Wheel
