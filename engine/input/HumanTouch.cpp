/*
 * Delays and distorts queued touches. Push takes a touch, draws fresh errors through Begin when it
 * is a press, and reuses that pointer's stored errors for the moves and release that follow, so
 * one gesture shares one delay and offset. The result waits in a queue ordered by due time until
 * Release hands it over. Draws come from seeded generators, so their number and order are part of
 * the outcome.
 */
#include "engine/input/HumanTouch.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Gives mean 0 and standard deviation 1 at the cost of two draws. The floor of 1e-12 also bounds
// the result to about 7.4 either way.
float HumanTouch::Gaussian(Random& random) {
    // Box-Muller; the first draw is kept away from 0 for the logarithm.
    const double u = std::max(random.NextDouble(), 1e-12);
    const double v = random.NextDouble();
    return static_cast<float>(std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * 3.14159265358979323846 * v));
}

HumanTouch::Gesture* HumanTouch::Find(int pointerId) {
    for (Gesture& gesture : _open) {
        if (gesture.PointerId == pointerId) {
            return &gesture;
        }
    }
    return nullptr;
}

// Each pointer id keeps one record, overwritten by its next press. The returned reference lasts
// only until another new pointer is added to the list.
HumanTouch::Gesture& HumanTouch::Begin(int pointerId, Vec2 press) {
    Gesture* gesture = Find(pointerId);
    if (gesture == nullptr) {
        _open.push_back(Gesture{.PointerId = pointerId});
        gesture = &_open.back();
    }
    ++_gestures;
    float delay = _settings.ReactionSeconds + _settings.ReactionSpread * Gaussian(_random);
    // The chance is tested first, so a setting of zero uses up no draw.
    if (_settings.HesitationChance > 0.0f && _random.Chance(_settings.HesitationChance)) {
        delay += _random.Range(0.0f, _settings.HesitationSeconds);
    }
    // A wide spread can make the sum negative, which would put the touch before its request.
    gesture->Delay = std::max(0.0f, delay);
    gesture->Offset = Vec2(Gaussian(_random), Gaussian(_random)) * _settings.AimNoisePixels;
    if (_settings.SlipChance > 0.0f && _random.Chance(_settings.SlipChance)) {
        ++_slips;
        const float angle = _random.Range(0.0f, 2.0f * 3.14159265f);
        gesture->Offset += Vec2(std::cos(angle), std::sin(angle)) * _settings.SlipPixels;
    }
    gesture->Press = press;
    gesture->Stretch = 1.0f;
    gesture->Turn = 0.0f;
    if (_settings.DragError > 0.0f) {
        // Never so short that the drag turns back on itself.
        gesture->Stretch = std::max(0.2f, 1.0f + _settings.DragError * Gaussian(_dragRandom));
        gesture->Turn = _settings.DragError * Gaussian(_dragRandom);
    }
    return *gesture;
}

bool HumanTouch::ChoosesWrong() {
    if (_settings.WrongChoiceChance <= 0.0f || !_random.Chance(_settings.WrongChoiceChance)) {
        return false;
    }
    ++_wrongChoices;
    return true;
}

void HumanTouch::Push(const Touch& touch, double now) {
    // A move with no press before it (a hover) is carried at the last
    // gesture's delay and offset, or at none.
    Gesture* gesture =
        touch.Kind == PointerEvent::Phase::Down ? &Begin(touch.PointerId, touch.Screen) : Find(touch.PointerId);
    const float delay = gesture != nullptr ? gesture->Delay : 0.0f;
    Touch moved = touch;
    if (gesture != nullptr) {
        // Travel is zero at the press, so only the offset applies there. With a press at (100,
        // 100), a stretch of 1.1 and no turn, a move to (200, 100) lands at (210, 100) plus the
        // offset.
        const Vec2 travel = touch.Screen - gesture->Press;
        const float c = std::cos(gesture->Turn);
        const float s = std::sin(gesture->Turn);
        const Vec2 erred = Vec2(c * travel.x - s * travel.y, s * travel.x + c * travel.y) * gesture->Stretch;
        moved.Screen = gesture->Press + erred + gesture->Offset;
    }
    // Never before what was asked for earlier: the order holds.
    _lastDue = std::max(_lastDue, now + static_cast<double>(delay));
    _pending.push_back({moved, _lastDue});
}

void HumanTouch::Release(double now, const std::function<void(const Touch&)>& deliver) {
    while (!_pending.empty() && _pending.front().Due <= now + 1e-9) {
        // Copied and popped before the call, so a callback that pushes or releases touches does
        // not meet this one again.
        const Touch touch = _pending.front().Event;
        _pending.pop_front();
        deliver(touch);
    }
}

} // namespace Engine
