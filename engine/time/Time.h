#pragma once

#include <cstdint>

namespace Engine {

// Frame and physics timing. The frame loop writes it; everyone else reads.
// Game time is scaled by TimeScale (0 stops it); unscaled time is real time,
// or the simulated clock in headless runs.
class Time {
public:
    static constexpr double DefaultFixedStep = 0.02;

    float DeltaTime() const { return _inFixedStep ? static_cast<float>(_fixedStep) : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Game time since start; stops while TimeScale is 0.
    double TimeSinceStart() const { return _time; }
    // Real (or simulated) time since start, whatever the time scale.
    double UnscaledTime() const { return _unscaledTime; }
    double RealtimeSinceStartup() const { return _unscaledTime; }
    float FixedDeltaTime() const { return static_cast<float>(_fixedStep); }
    std::int64_t FrameCount() const { return _frameCount; }
    // True while fixed-step hooks run; DeltaTime then reads the fixed step.
    bool InFixedStep() const { return _inFixedStep; }

    // While paused (the application is in the background) the game gets no
    // frame time (DeltaTime 0, no fixed steps) whatever the time scale; the
    // times since start go on.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    void SetFixedDeltaTime(double step) { _fixedStep = step > 0.0 ? step : DefaultFixedStep; }
    int TargetFrameRate() const { return _targetFrameRate; }
    // -1 means as fast as the display allows.
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    // Longest frame the loop will simulate; a stall beyond it is dropped.
    void SetMaximumDeltaTime(double seconds) { _maxDelta = seconds; }

    // Frame loop only.
    void BeginFrame(double realDelta);
    // Returns how many fixed steps this frame runs.
    int FixedStepsDue();
    void EnterFixedStep() { _inFixedStep = true; }
    void LeaveFixedStep() { _inFixedStep = false; }
    double FixedTime() const { return _fixedTime; }

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _fixedStep = DefaultFixedStep;
    double _fixedAccumulator = 0.0;
    double _fixedTime = 0.0;
    double _maxDelta = 1.0 / 3.0;
    float _timeScale = 1.0f;
    int _targetFrameRate = -1;
    std::int64_t _frameCount = 0;
    bool _inFixedStep = false;
    bool _paused = false;
};

} // namespace Engine
