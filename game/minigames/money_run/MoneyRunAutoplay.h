#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

class MoneyRunMiniGameController;
struct MoneyRunLevel;

// Plays the run by dragging only, as a thumb would: it puts a finger on the
// drag area, then slides it sideways each frame towards the x it wants the
// runner at, lifting and putting it back at the middle when it nears a
// screen edge. To win it steers through the free lane of each row of
// shredders and picks up the bundles it can reach on the way; to lose it
// steers into the first shredder (and lets the second-chance offer lapse).
class MoneyRunAutoplay : public Engine::Component {
public:
    enum class Mode { Win, Fail };
    // How fast the thumb carries the runner across, track units a second.
    static constexpr float LateralSpeed = 9.0f;
    static constexpr int PointerId = 0;

    void SetLinks(MoneyRunMiniGameController* controller, Mode mode) {
        _controller = controller;
        _mode = mode;
    }

    // The x the bot steers for, from the runner at (x, z) on the level.
    static float TargetX(const MoneyRunLevel& level, float x, float z, float runSpeed, Mode mode);

protected:
    void LateUpdate() override;

private:
    void Lift();

    MoneyRunMiniGameController* _controller = nullptr;
    Mode _mode = Mode::Win;
    bool _down = false;
    int _framesDown = 0;
    Engine::Vec2 _finger{0.0f};
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
