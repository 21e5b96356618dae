/*
 * Plays the throwing game on its own by queueing pointer events. When nothing is moving,
 * LateUpdate takes the shredder's mouth as target, asks PullFor for a matching pull, and spreads
 * press, drag and release over several frames. PullFor tries many pulls, and Crossing predicts
 * each one through RouteControl::AimFor and the arc fit that ParabolaController uses, so changes
 * to either carry over to the aim.
 */
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkAutoplay.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/throw_bulk_to_shredder/BulkThrowed.h"
#include "game/minigames/throw_bulk_to_shredder/ParabolaController.h"
#include "game/minigames/throw_bulk_to_shredder/RouteControl.h"
#include "game/minigames/throw_bulk_to_shredder/ShredderPositionController.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderController.h"

#include <cmath>

namespace ThrowBulk {
namespace {

constexpr int Samples = 240;
constexpr float MaxPull = 0.12f;
// The search step is 0.12 / 240 = 0.0005 of the screen.
constexpr int PullSteps = 240;

} // namespace

// Samples the arc and returns where it first falls through the given height. Passing that height
// on the way up doesn't count, and an arc that never comes down through it gives nothing.
std::optional<Engine::Vec3> ThrowBulkAutoplay::Crossing(const RouteControl& route, const Engine::Vec3& start,
                                                        const Engine::Vec2& pull, float height) {
    const RouteControl::Aim aim = route.AimFor(pull.x, pull.y);
    const auto arc = ParabolaController::Arc::Fit(start, start + aim.Mid, start + aim.End, ParabolaController::DefaultSpeed);
    Engine::Vec3 previous = arc.At(0.0f);
    for (int i = 1; i <= Samples; ++i) {
        const Engine::Vec3 point = arc.At(static_cast<float>(i) / static_cast<float>(Samples));
        if (point.y < previous.y && previous.y >= height && point.y < height) {
            // Interpolates between the two samples: falling from 1.2 to 1.0 past height 1.15 gives
            // t = 0.05 / 0.2 = 0.25. The divisor is positive because the test above requires a
            // drop.
            const float t = (previous.y - height) / (previous.y - point.y);
            return previous + (point - previous) * t;
        }
        previous = point;
    }
    return std::nullopt;
}

std::optional<Engine::Vec2> ThrowBulkAutoplay::PullFor(const RouteControl& route, const Engine::Vec3& start,
                                                       const Engine::Vec3& target, float tolerance) {
    Engine::Vec2 pull(0.0f);
    // A pull whose arc never crosses gets a huge miss, so one that does cross beats it.
    auto miss = [&](const Engine::Vec2& candidate, bool alongZ) {
        const auto crossing = Crossing(route, start, candidate, target.y);
        if (!crossing) {
            return 1e9f;
        }
        return alongZ ? std::fabs(crossing->z - target.z) : std::fabs(crossing->x - target.x);
    };
    // Depth and side barely depend on each other: settle them in turn.
    for (int pass = 0; pass < 3; ++pass) {
        // The comparison below is strict and starts from that same huge value, so if no candidate
        // crosses, the pull stays as it was.
        float best = 1e9f;
        Engine::Vec2 bestPull = pull;
        for (int i = 0; i <= PullSteps; ++i) {
            const Engine::Vec2 candidate(pull.x, MaxPull * static_cast<float>(i) / PullSteps);
            if (const float m = miss(candidate, true); m < best) {
                best = m;
                bestPull = candidate;
            }
        }
        pull = bestPull;
        best = 1e9f;
        // Sideways pulls go both ways, while the pull back above starts at 0. That makes 241 + 481
        // arcs a pass and 2166 over the three, which is why this runs once per throw and not every
        // frame.
        for (int i = -PullSteps; i <= PullSteps; ++i) {
            const Engine::Vec2 candidate(MaxPull * static_cast<float>(i) / PullSteps, pull.y);
            if (const float m = miss(candidate, false); m < best) {
                best = m;
                bestPull = candidate;
            }
        }
        pull = bestPull;
    }
    // Each sweep looked at one axis alone, so the final pull is checked once more by its distance
    // on both.
    const auto crossing = Crossing(route, start, pull, target.y);
    if (!crossing || std::hypot(crossing->x - target.x, crossing->z - target.z) > tolerance) {
        return std::nullopt;
    }
    return pull;
}

void ThrowBulkAutoplay::LateUpdate() {
    if (_links.Controller == nullptr || _links.Route == nullptr || _links.Bulk == nullptr || _links.Shredder == nullptr) {
        return;
    }
    const Engine::Vec2 screen(static_cast<float>(Ctx().ScreenWidth()), static_cast<float>(Ctx().ScreenHeight()));
    // A negative _holding means no finger is down. The press sets it to 0, the next frame drags,
    // and the release comes once the count reaches HoldFrames, so the game sees the steps in
    // separate frames.
    if (_holding >= 0) {
        ++_holding;
        if (_holding == 1) {
            Ctx().Pointer().QueueMove(PointerId, _pullTo);
        } else if (_holding >= HoldFrames) {
            Ctx().Pointer().QueueRelease(PointerId, _pullTo);
            _holding = -1;
        }
        return;
    }
    ThrowBulkToShredderController& controller = *_links.Controller;
    // Waits until the last throw has settled and the shredder stands still, since its position is
    // read once and a moving mouth would have left that spot.
    if (!Ctx().Pointer().IsSettled() || controller.IsFinished() || controller.IsOfferOpen() || !_links.Route->inputAllowed ||
        _links.Bulk->IsInFlight() || _links.Bulk->IsTriggered() || _links.Shredder->IsMoving() ||
        _links.Shredder->shredderModel == nullptr) {
        return;
    }
    Engine::Vec3 target = _links.Shredder->shredderModel->GetTransform().Position();
    target.y += _links.MouthHeight;
    // A human-like finger now and then misjudges a throw (a wrong choice).
    const bool miss = PlayMode() == Mode::Fail || Utilities::HumanPlayDirector::ChoosesWrong(Ctx());
    if (miss) {
        // The deliberate error shifts the aim towards the centre line from either side, not
        // further outwards; a target at x = 0 is shifted to the positive side.
        target.x += target.x > 0.0f ? -MissOffset : MissOffset;
    }
    const auto pull = PullFor(*_links.Route, _links.StartPoint, target, miss ? 1.0f : 0.2f);
    // If no pull comes close enough, it still throws, with a straight pull back of 5% of the
    // screen height, so play goes on.
    const Engine::Vec2 amount = pull.value_or(Engine::Vec2(0.0f, 0.05f));
    _pressAt = Engine::Vec2(screen.x * 0.5f, screen.y * 0.4f);
    // The pull is start minus end, in screen fractions.
    _pullTo = _pressAt - Engine::Vec2(amount.x * screen.x, amount.y * screen.y);
    Ctx().Pointer().QueuePress(PointerId, _pressAt);
    _holding = 0;
}

} // namespace ThrowBulk
