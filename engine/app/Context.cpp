/*
 * Builds one game's engine state, steps it frame by frame and tears it down. Construction settles
 * where the store lives and leaves any failure in the data status instead of throwing it. Each
 * frame advances the clocks first, then takes queued work, scripted input and touches, and only
 * then runs component hooks, routines, tweens and systems. The pause flag is shared: the script or
 * a caller sets it, and the frame loop reads it again before each batch of routines.
 */
#include "engine/app/Context.h"

#include <chrono>

namespace Engine {

// The scene receives this context before the screen size is initialized and while there are no
// systems, so its constructor must not read either.
Context::Context(Options options)
    : _options(std::move(options)),
      _trace(_time),
      _random(_options.Seed),
      _store(_log),
      _routines(_time, _log),
      _scene(std::make_unique<Scene>(*this)),
      _screenWidth(_options.ScreenWidth),
      _screenHeight(_options.ScreenHeight) {
    // Set before the store opens. Capturing this is valid because the context can be neither
    // copied nor moved.
    _store.SetFailureListener([this](std::string_view what, std::string_view reason) {
        _trace.Write("StoreWriteFailed", {{"what", std::string(what)}, {"reason", std::string(reason)}});
    });
    if (_options.DataDir.empty()) {
        _store.OpenInMemory();
        return;
    }
    auto folder = DataFolder::Claim(_options.DataDir);
    if (!folder) {
        _dataStatus = Status::Error(folder.ErrorMessage());
        _store.OpenInMemory();
        return;
    }
    // The claim moves into the member before the store opens, so it lasts beyond this constructor.
    _dataFolder.emplace(std::move(folder).Value());
    if (Status opened = _store.Open(_options.DataDir / StoreFileName); !opened) {
        _dataStatus = Status::Error("the progress store " + opened.ErrorMessage());
    }
}

Context::~Context() {
    // Objects first, while everything they may touch on the way out is here.
    _scene->DestroyAll();
    _routines.StopAll();
    _tweens.CancelAll();
    _scene.reset();
    _systems.clear();
}

void Context::SetScreenSize(int width, int height) {
    _screenWidth = width > 0 ? width : 1;
    _screenHeight = height > 0 ? height : 1;
}

void Context::SetApplicationPaused(bool paused) {
    // Repeating the current state runs no hooks. On a real change the flag, time and scene are
    // updated first, so the hooks already find the new state.
    if (_paused == paused) {
        return;
    }
    _paused = paused;
    _time.SetPaused(paused);
    _scene->SetPaused(paused);
    _scene->RunApplicationPause(paused);
}

void Context::ApplyScript() {
    if (_script.IsEmpty()) {
        return;
    }
    for (const InputScriptEvent& event : _script.TakeDue(_time.FrameCount(), _time.UnscaledTime())) {
        using Kind = InputScriptEvent::Kind;
        switch (event.EventKind) {
        case Kind::Press: _pointer.QueuePress(event.Pointer, event.Position); break;
        case Kind::Move: _pointer.QueueMove(event.Pointer, event.Position); break;
        case Kind::Release: _pointer.QueueRelease(event.Pointer, event.Position); break;
        case Kind::Pause: SetApplicationPaused(true); break;
        case Kind::Resume: SetApplicationPaused(false); break;
        case Kind::Network: {
            DeviceInfo::NetworkReachability reachability;
            // A value that does not parse leaves the reachability as it was.
            if (DeviceInfo::ParseReachability(event.Value, reachability)) {
                _device.SetReachability(reachability);
            }
            break;
        }
        }
    }
}

void Context::RunFrame(double realDelta) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    _time.BeginFrame(realDelta);
    _clock.Advance(_time.UnscaledDeltaTime());
    // Touches made before a pause that begins now still reach the game.
    _inputPaused = _paused;
    _mainThread.Drain();
    ApplyScript();
    _pointer.BeginFrame(_time.UnscaledTime());
    for (auto& system : _systems) {
        system->OnFrameBegin();
    }

    _scene->RunStart();
    // The count is fixed before the loop: a pause during a step stops the routines of the
    // remaining steps, not the steps themselves.
    const int steps = _time.FixedStepsDue();
    for (int i = 0; i < steps; ++i) {
        _time.EnterFixedStep();
        _scene->RunFixedUpdate();
        for (auto& system : _systems) {
            system->OnFixedStep(_time.FixedDeltaTime());
        }
        if (!_paused) {
            _routines.ResumeFixedStep();
        }
        _time.LeaveFixedStep();
    }

    _scene->RunUpdate();
    // A paused game's routines wait with it.
    if (!_paused) {
        _routines.ResumeFrame();
    }
    _tweens.Update(_time.DeltaTime(), _time.UnscaledDeltaTime());
    _scene->RunLateUpdate();
    for (auto& system : _systems) {
        system->OnLateUpdate();
    }
    const Clock::time_point rendering = Clock::now();
    for (auto& system : _systems) {
        system->OnRender();
    }
    const Clock::time_point rendered = Clock::now();
    if (!_paused) {
        _routines.ResumeEndOfFrame();
    }
    _scene->FlushDestroyed();
    for (auto& system : _systems) {
        system->OnFrameEnd();
    }
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    _lastFrameTiming.RenderSeconds = seconds(rendered - rendering);
    // Logic is the whole frame less rendering, so work after the render hooks counts too: 5 ms in
    // all with 2 ms rendering gives 3 ms.
    _lastFrameTiming.LogicSeconds = seconds(Clock::now() - began) - _lastFrameTiming.RenderSeconds;
}

} // namespace Engine
