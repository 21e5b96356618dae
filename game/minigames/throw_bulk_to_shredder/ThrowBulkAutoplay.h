#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

#include <optional>

class RouteControl;
class ThrowBulkToShredderController;

namespace ThrowBulk {

class BulkThrowed;
class ParabolaController;
class ShredderPositionController;

// Plays the slingshot by one finger only: once a bundle may be thrown and
// the shredder stands still, it presses, pulls back by the amount that
// puts the arc (the guide dots a player sees) through the shredder's mouth
// (Mode::Win) or well beside it (Mode::Fail), holds a moment and lets go.
// It throws again only once its last gesture has landed; a human-like
// finger now and then misjudges a throw (a wrong choice) and misses.
class ThrowBulkAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int PointerId = 0;
    static constexpr int HoldFrames = 12;
    // Beside the shredder, far enough to land on the floor.
    static constexpr float MissOffset = 1.7f;

    struct Links {
        ThrowBulkToShredderController* Controller = nullptr;
        RouteControl* Route = nullptr;
        BulkThrowed* Bulk = nullptr;
        ShredderPositionController* Shredder = nullptr;
        Engine::Vec3 StartPoint{0.0f};
        // The mouth's height above the floor, in the shredder's space.
        float MouthHeight = 1.0f;
    };
    void SetLinks(Links links, Mode mode) {
        _links = links;
        SetMode(mode);
    }

    // The pull (screen fractions, start minus end) whose arc comes down
    // through the height at target's x and z, or nothing when no pull within
    // the aiming limits comes within tolerance.
    static std::optional<Engine::Vec2> PullFor(const RouteControl& route, const Engine::Vec3& start,
                                               const Engine::Vec3& target, float tolerance);
    // Where the arc of a pull comes down through the height (nothing when it
    // never does).
    static std::optional<Engine::Vec3> Crossing(const RouteControl& route, const Engine::Vec3& start,
                                                const Engine::Vec2& pull, float height);

protected:
    void LateUpdate() override;

private:
    Links _links;
    int _holding = -1;
    Engine::Vec2 _pressAt{0.0f};
    Engine::Vec2 _pullTo{0.0f};
};

} // namespace ThrowBulk
