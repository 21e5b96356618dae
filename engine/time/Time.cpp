#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(double realDelta) {
    realDelta = std::clamp(realDelta, 0.0, _maxDelta);
    _unscaledDeltaTime = static_cast<float>(realDelta);
    _unscaledTime += realDelta;
    const double scaled = realDelta * _timeScale;
    // Paused, the game gets no time to spend; the clock since start (the
    // trace's) still runs, as the run's sound does.
    _deltaTime = _paused ? 0.0f : static_cast<float>(scaled);
    _time += scaled;
    _fixedAccumulator += _paused ? 0.0 : scaled;
    ++_frameCount;
}

int Time::FixedStepsDue() {
    // A small tolerance keeps 1/60 s frames from drifting into 0,1,0,2 patterns.
    constexpr double Tolerance = 1e-9;
    int steps = 0;
    // With a 0.02 step, 0.05 accumulated gives 2 steps and carries 0.01 over.
    while (_fixedAccumulator + Tolerance >= _fixedStep) {
        _fixedAccumulator -= _fixedStep;
        _fixedTime += _fixedStep;
        ++steps;
    }
    if (_fixedAccumulator < 0.0) {
        _fixedAccumulator = 0.0;
    }
    return steps;
}

} // namespace Engine
