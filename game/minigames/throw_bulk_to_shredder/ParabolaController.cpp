/*
 * Fits arcs through the guide points and turns a time into a position along them. FollowParabola
 * starts two clocks at zero, animationTime for frames and _stepTime for physics steps, and the
 * object counts as flying until both have run out or StopFollow ends them. Update refits the arcs
 * every frame from where the points are now, so moving a point during a flight bends the rest of
 * its path.
 */
#include "game/minigames/throw_bulk_to_shredder/ParabolaController.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>

namespace ThrowBulk {
namespace {

// Lengths below this count as zero, and it is the least gap kept between the x values in Fit, so
// no division there meets a zero.
constexpr float Nudge = 1e-4f;

} // namespace

// Works in the plane of the three points, with x along A-C and height along Up. For A (0,0,0), B
// (2,3,0), C (4,0,0): x1 is 2, Span 4, height 3 and Curve 3 / (2 * -2) = -0.75, so at x = 2 the
// lift is -0.75 * 2 * -2 = 3, which is B.
ParabolaController::Arc ParabolaController::Arc::Fit(const Engine::Vec3& a, const Engine::Vec3& b,
                                                     const Engine::Vec3& c, float speed) {
    Arc arc;
    arc.A = a;
    arc.C = c;
    const Engine::Vec3 ac = c - a;
    const float span = glm::length(ac);
    // P: the point of line A-C nearest to B.
    float along = 0.0f;
    Engine::Vec3 p = a;
    if (span > Nudge) {
        along = glm::dot(b - a, ac) / span;
        p = a + ac * (along / span);
    }
    const Engine::Vec3 pb = b - p;
    const float height = glm::length(pb);
    // With B on the line A-C there is no direction to take, so Up keeps its default and the arc is
    // practically flat.
    if (height > Nudge) {
        arc.Up = pb / height;
    }
    float x1 = std::max(along, 0.0f);
    float x2 = span;
    // The three x values must differ for one quadratic to pass through them.
    if (x1 < Nudge) {
        x1 = Nudge;
    }
    // A middle point that projects onto C or past it stretches Span beyond the real distance. At
    // still ends on C, because the lift is zero at x = Span whatever Span is.
    if (x2 - x1 < Nudge) {
        x2 = x1 + Nudge;
    }
    arc.Span = x2;
    arc.Curve = height / (x1 * (x1 - x2));
    // The length is that of the two straight chords, not of the curve, so the speed along the arc
    // is approximate.
    const float length = glm::length(b - a) + glm::length(c - b);
    arc.Duration = speed > 0.0f ? length / speed : 0.0f;
    return arc;
}

// Straight travel from A to C plus the lift. Expects t from 0 to 1 and doesn't clamp it.
Engine::Vec3 ParabolaController::Arc::At(float t) const {
    const float x = t * Span;
    return A + (C - A) * t + Up * (Curve * x * (x - Span));
}

void ParabolaController::Start() {
    if (_links.ParabolaPointObject.IsValid() && _dots.empty()) {
        for (int k = 0; k < _links.ParabolaPointCount; ++k) {
            Engine::GameObject& dot = GetScene().Instantiate(_links.ParabolaPointObject, _links.DotParent);
            dot.SetActive(false);
            _dots.push_back(&dot);
        }
    }
    RebuildArcs();
    if (Autostart) {
        FollowParabola();
    }
}

void ParabolaController::RebuildArcs() {
    _arcs.clear();
    if (_links.ParabolaRoot == nullptr) {
        return;
    }
    std::vector<Engine::GameObject*> points;
    for (const auto& child : _links.ParabolaRoot->Children()) {
        points.push_back(child.get());
    }
    // Names compare as text, so "10" comes before "2"; numbered points need equal width to keep
    // their order.
    std::sort(points.begin(), points.end(),
              [](const Engine::GameObject* a, const Engine::GameObject* b) { return a->Name < b->Name; });
    // Neighbouring arcs share a point: five points give 0-1-2 and 2-3-4. A fourth point alone is
    // left out, and fewer than three points give no arc.
    for (std::size_t i = 0; i + 2 < points.size(); i += 2) {
        _arcs.push_back(Arc::Fit(points[i]->GetTransform().Position(), points[i + 1]->GetTransform().Position(),
                                 points[i + 2]->GetTransform().Position(), Speed));
    }
}

float ParabolaController::GetDuration() const {
    float total = 0.0f;
    for (const Arc& arc : _arcs) {
        total += arc.Duration;
    }
    return total;
}

// Walks the arcs, taking off each duration it passes: with arcs of 0.5 s and 0.8 s, time 0.7 is
// 0.2 s into the second. Times past the end give the last point, negative ones the first, and
// without arcs the object's own position is returned.
Engine::Vec3 ParabolaController::GetPositionAtTime(float time) const {
    if (_arcs.empty()) {
        return GetTransform().Position();
    }
    for (const Arc& arc : _arcs) {
        if (time <= arc.Duration) {
            return arc.At(arc.Duration > 0.0f ? std::max(0.0f, time) / arc.Duration : 1.0f);
        }
        time -= arc.Duration;
    }
    return _arcs.back().At(1.0f);
}

void ParabolaController::FollowParabola() {
    RebuildArcs();
    animationTime = 0.0f;
    Animation = !_arcs.empty();
    _stepTime = 0.0f;
    _flyingInSteps = Animation;
    GetTransform().SetPosition(GetPositionAtTime(0.0f));
}

void ParabolaController::StopFollow() {
    animationTime = std::numeric_limits<float>::max();
    Animation = false;
    _flyingInSteps = false;
}

void ParabolaController::FixedUpdate() {
    if (!_flyingInSteps) {
        return;
    }
    const float total = GetDuration();
    // Capped at the total, so the last step lands exactly on the end point before the flag stops
    // further steps.
    _stepTime = std::min(total, _stepTime + Ctx().GetTime().DeltaTime());
    _flyingInSteps = _stepTime < total;
    GetTransform().SetPosition(GetPositionAtTime(_stepTime));
}

void ParabolaController::ActivateGuideObjects(bool shown) {
    for (Engine::GameObject* dot : _dots) {
        dot->SetActive(shown);
    }
}

void ParabolaController::Update() {
    RebuildArcs();
    const float total = GetDuration();
    if (Animation) {
        animationTime += Ctx().GetTime().DeltaTime();
        // The frame that passes the end lands on it: a long frame must not
        // leave the wad short of where the arc ends.
        if (animationTime >= total) {
            Animation = false;
            animationTime = total;
        }
        GetTransform().SetPosition(GetPositionAtTime(animationTime));
    } else if (_flyingInSteps) {
        // The steps are a little behind the frame: show where it has landed.
        GetTransform().SetPosition(GetPositionAtTime(total));
    }
    const int count = static_cast<int>(_dots.size());
    // Dots sit at equal shares of the time, counted from 1: with 12 dots the first is at 1/12 of
    // the flight and the last on the end point, with none at the start.
    for (int k = 1; k <= count; ++k) {
        _dots[static_cast<std::size_t>(k - 1)]->GetTransform().SetPosition(
            GetPositionAtTime(total * static_cast<float>(k) / static_cast<float>(count)));
    }
}

} // namespace ThrowBulk
