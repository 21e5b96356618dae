#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace GameMechBehaviours::MetaGames::Wheel {

class Wheel3DButton;
class WheelOfFortuneManager;

// Plays the wheel by taps only: it taps the spin button whenever the wheel
// is ready, and on the mega wheel either the video button (Mode::Win;
// when no video comes after a few tries it says no thanks) or no thanks at
// once (Mode::Fail, the nearest the wheel has to losing).
class WheelOfFortuneAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int PointerId = 0;
    // Frames between taps, as a player would leave.
    static constexpr int TapGap = 20;
    // A video that is not there yet may still be loading: the bot asks again
    // a few times, a second and a half apart, before it says no thanks.
    static constexpr int VideoTries = 6;
    static constexpr int VideoGap = 90;

    void SetLinks(WheelOfFortuneManager* manager, Mode mode) {
        _manager = manager;
        SetMode(mode);
    }

protected:
    void LateUpdate() override;

private:
    void Tap(Wheel3DButton& button);

    WheelOfFortuneManager* _manager = nullptr;
    int _wait = TapGap;
    int _videoTaps = 0;
};

} // namespace GameMechBehaviours::MetaGames::Wheel
