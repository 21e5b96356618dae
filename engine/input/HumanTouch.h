#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/random/Random.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Engine {

// Plays queued pointer input back the way a person's finger would: every
// gesture (a press and the moves and release of that pointer that follow)
// comes a reaction time after it was asked for, sometimes after a longer
// pause, and lands a little off its mark; now and then one lands far off
// (the wrong thing tapped, a drop beside its place). Events keep their
// order and a gesture keeps its shape. Seeded: the same seed and the same
// input give the same touches.
class HumanTouch {
public:
    struct Settings {
        float ReactionSeconds = 0.0f;   // mean delay before a gesture starts
        float ReactionSpread = 0.0f;    // its standard deviation
        float AimNoisePixels = 0.0f;    // standard deviation of a gesture's offset, each axis
        float HesitationChance = 0.0f;  // chance that a gesture waits longer still
        float HesitationSeconds = 0.0f; // the longest such extra wait (drawn evenly up to it)
        float SlipChance = 0.0f;        // chance that a gesture lands far off
        float SlipPixels = 0.0f;        // how far off, in a random direction
        float WrongChoiceChance = 0.0f; // chance that a bot asking ChoosesWrong is told yes
        float DragError = 0.0f;         // standard deviation of a drag's travel error: its length's,
                                        // as a fraction of it, and its direction's, in radians
    };
    struct Touch {
        PointerEvent::Phase Kind = PointerEvent::Phase::Down;
        int PointerId = 0;
        Vec2 Screen{0.0f};
    };

    explicit HumanTouch(std::uint64_t seed) : _random(seed), _dragRandom(seed ^ 0x9E3779B97F4A7C15ull) {}

    // Applies from the next gesture on.
    void SetSettings(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }

    // A touch asked for at `now` (seconds, unscaled).
    void Push(const Touch& touch, double now);
    // Hands every touch due by `now` to `deliver`, in order.
    void Release(double now, const std::function<void(const Touch&)>& deliver);
    bool IsIdle() const { return _pending.empty(); }

    // Whether the decision a bot is about to make (which pile, which side)
    // comes out wrong, as a person's now and then does; drawn from the same
    // seeded randomness.
    bool ChoosesWrong();

    // Gestures begun, how many of them slipped, and the wrong choices, since
    // the start.
    int Gestures() const { return _gestures; }
    int Slips() const { return _slips; }
    int WrongChoices() const { return _wrongChoices; }

private:
    struct Gesture {
        int PointerId = 0;
        float Delay = 0.0f;
        Vec2 Offset{0.0f};
        Vec2 Press{0.0f};     // where the press was asked for
        float Stretch = 1.0f; // the travel's length, scaled
        float Turn = 0.0f;    // and turned, in radians
    };
    struct Pending {
        Touch Event;
        double Due = 0.0;
    };
    static float Gaussian(Random& random);
    Gesture& Begin(int pointerId, Vec2 press);
    Gesture* Find(int pointerId);

    Random _random;
    // The drag's error draws from its own stream, so setting it leaves the
    // delays, slips and wrong choices of a seed as they were.
    Random _dragRandom;
    Settings _settings;
    std::vector<Gesture> _open;
    std::deque<Pending> _pending;
    double _lastDue = 0.0;
    int _gestures = 0;
    int _slips = 0;
    int _wrongChoices = 0;
};

} // namespace Engine
