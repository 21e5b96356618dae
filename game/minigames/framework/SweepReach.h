#pragma once

#include <algorithm>

namespace GameMechBehaviours::MiniGames {

// A mark that sweeps back and forth (a timing bar's indicator, a dial's
// needle) is seen only where each frame draws it. On a slow device it jumps
// further from one frame to the next and, on a steady frame rate, can step
// over a narrow zone on every pass: the zone could never be hit. A frame on
// the screen stands for its whole length, so beyond a 60 Hz frame's step
// each side of a zone reaches out half the extra way the mark goes in one
// frame. At 60 Hz and faster a zone is just what is drawn.
struct SweepReach {
    static constexpr float SteadyFrameSeconds = 1.0f / 60.0f;

    // How far past each end of a zone a tap still counts, for a mark
    // moving speed units a second on frames frameSeconds long.
    static float Of(float speed, float frameSeconds) {
        return 0.5f * std::max(0.0f, speed) * std::max(0.0f, frameSeconds - SteadyFrameSeconds);
    }
};

} // namespace GameMechBehaviours::MiniGames
