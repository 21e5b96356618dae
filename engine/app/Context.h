#pragma once

#include "engine/app/FrameSystem.h"
#include "engine/core/Math.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerInput.h"
#include "engine/log/EventTrace.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/tweens/TweenScheduler.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// Everything one running game has: clocks, log, store, randomness, the
// scene and the systems that drive it. The engine keeps no globals; code
// reaches this through its component (Component::Ctx()).
class Context {
public:
    static constexpr const char* StoreFileName = "store.sqlite";

    struct Options {
        std::uint64_t Seed = 0;
        // Where the store and other files live; empty keeps the store in memory.
        std::filesystem::path DataDir;
        bool Headless = true;
        int ScreenWidth = 540;
        int ScreenHeight = 960;
    };

    explicit Context(Options options);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const Options& GetOptions() const { return _options; }
    bool IsHeadless() const { return _options.Headless; }
    Log& GetLog() { return _log; }
    // The JSON-lines event trace (--trace); silent until opened.
    EventTrace& Trace() { return _trace; }
    Time& GetTime() { return _time; }
    Random& GetRandom() { return _random; }
    UtcClock& Clock() { return _clock; }
    DeviceInfo& Device() { return _device; }
    MainThreadQueue& MainThread() { return _mainThread; }
    KeyValueStore& Store() { return _store; }
    RoutineScheduler& Routines() { return _routines; }
    TweenScheduler& Tweens() { return _tweens; }
    PointerInput& Pointer() { return _pointer; }
    InputScript& Script() { return _script; }
    Scene& GetScene() { return *_scene; }
    const std::filesystem::path& DataDir() const { return _options.DataDir; }
    // Whether the data folder could be taken and its store opened. On an
    // error (the folder held by another game, a store that cannot be
    // opened) the store works in memory and nothing in the folder has been
    // changed; a game must not start on it. The message names the folder or
    // the file.
    const Status& DataStatus() const { return _dataStatus; }

    Vec2 ScreenSize() const { return Vec2(static_cast<float>(_screenWidth), static_cast<float>(_screenHeight)); }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);

    // Systems live as long as the context and outlive the scene's objects.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        _systems.push_back(std::move(system));
        return ref;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : _systems) {
            if (auto* typed = dynamic_cast<T*>(s.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // One frame of realDelta seconds (the simulated 1/60 s when headless).
    void RunFrame(double realDelta);
    // Wall time the last RunFrame spent: everything up to the systems'
    // render hooks is logic, the render hooks themselves are rendering.
    struct FrameTiming {
        double LogicSeconds = 0.0;
        double RenderSeconds = 0.0;
    };
    const FrameTiming& LastFrameTiming() const { return _lastFrameTiming; }
    // The phone going to the background and back; hooks run at once.
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return _paused; }
    // Whether this frame's touches find the game paused: it was paused when
    // the frame began (they were made while it was covered).
    bool IsInputPaused() const { return _inputPaused; }

    void RequestQuit(int exitCode = 0) {
        _quitRequested = true;
        _exitCode = exitCode;
    }
    bool QuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _exitCode; }

private:
    void ApplyScript();

    Options _options;
    // Declared so that the scene (last) goes first, while the schedulers,
    // store and systems its objects talk to in OnDestroy still exist.
    Log _log;
    Time _time;
    EventTrace _trace;
    Random _random;
    UtcClock _clock;
    DeviceInfo _device;
    MainThreadQueue _mainThread;
    // Held while the store is open: released after it.
    std::optional<DataFolder> _dataFolder;
    Status _dataStatus = OkStatus();
    KeyValueStore _store;
    RoutineScheduler _routines;
    TweenScheduler _tweens;
    PointerInput _pointer;
    InputScript _script;
    std::vector<std::unique_ptr<FrameSystem>> _systems;
    std::unique_ptr<Scene> _scene;
    int _screenWidth;
    int _screenHeight;
    FrameTiming _lastFrameTiming;
    bool _paused = false;
    bool _inputPaused = false;
    bool _quitRequested = false;
    int _exitCode = 0;
};

} // namespace Engine
