#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

#include <vector>

namespace GameMechBehaviours::MiniGames::MoneyRun {

class MoneyRunMiniGameController;
struct MoneyRunLevel;

// Plays the run by dragging only, as a thumb would: it puts a finger on the
// drag area, then slides it sideways each frame towards the x it wants the
// runner at, lifting and putting it back at the middle when it nears a
// screen edge. To win it steers through the free lane of each row of
// shredders and picks up the bundles it can reach on the way; to lose it
// steers into the first shredder (and lets the second-chance offer lapse).
// It keeps its thumb down until the press has landed, however late a
// human-like finger is; such a finger now and then misjudges a row (a wrong
// choice) and sets off for its free lane late.
class MoneyRunAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    // How fast the thumb carries the runner across, track units a second.
    static constexpr float LateralSpeed = 9.0f;
    static constexpr int PointerId = 0;

    void SetLinks(MoneyRunMiniGameController* controller, Mode mode) {
        _controller = controller;
        SetMode(mode);
    }

    // Misjudging a row, the thumb sets off for the lane with only this share
    // of the time it needs left.
    static constexpr float LateShare = 0.75f;

    // Seconds kept to spare on every move across, beyond what the finger's
    // own lag takes (a player knows how slow their thumb is).
    static constexpr float SpareSeconds = 0.1f;
    // How near its mark a late thumb is left to rest, track units.
    static constexpr float SteadyUnits = 0.15f;

    // The x the bot steers for, from the runner at (x, z) on the level;
    // lag: seconds the finger's moves arrive late; late: the next row is
    // misjudged.
    static float TargetX(const MoneyRunLevel& level, float x, float z, float runSpeed, Mode mode, float lag = 0.0f,
                         bool late = false);

protected:
    void LateUpdate() override;

private:
    void Lift();

    MoneyRunMiniGameController* _controller = nullptr;
    bool _down = false;
    int _framesDown = 0;
    Engine::Vec2 _finger{0.0f};
    // The row of shredders last judged (its first shredder), and whether
    // it was misjudged.
    std::size_t _judgedRow = static_cast<std::size_t>(-1);
    bool _late = false;
    // Moves queued within the finger's lag: when, and how far they carry
    // the runner.
    struct Move {
        double Time = 0.0;
        float Units = 0.0f;
    };
    std::vector<Move> _inFlight;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
