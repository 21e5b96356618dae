#pragma once

#include "app/AppOptions.h"
#include "app/FrameStats.h"
#include "app/StartUpPainting.h"
#include "engine/audio/SoundBank.h"
#include "engine/events/Subscription.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>

namespace Engine {
class Context;
class RenderBackend;
class Window;
} // namespace Engine

namespace App {

// One run of the game: makes the context the options ask for, assembles the
// scene, then runs frames headless or in a window until done.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();

    // Returns the process exit code. In a browser a windowed run returns as
    // soon as its frames are scheduled (see Engine::Platform::RunFrameLoop):
    // the app must then live on, and the page ends with the run's exit code.
    int Run();

    // Built and assembled, before the first frame; for tests and tools.
    bool Prepare();
    Engine::Context& Ctx() { return *_context; }

private:
    int RunHeadless();
    void RunWindowed();
    // One frame of a windowed run; false once the run is over.
    bool StepWindowed();
    // The screenshot and frame statistics at the end of a run; returns the
    // run's exit code.
    int Finish(int code);
    // The window (hidden for headless screenshots) and the renderer on it.
    // The window and its GL backend (none for a headless run without
    // pictures); false, having said why, when they cannot start.
    bool StartGpu(std::unique_ptr<Engine::RenderBackend>& backend);
    void StartRenderer(Engine::Context& context, std::unique_ptr<Engine::RenderBackend> backend);
    // The sound bank, and the device (windowed) or the recording (--audio-out).
    bool StartAudio(Engine::Context& context);
    int SaveScreenshot();
    // 1 with a message when a line of the trace could not be written.
    int CheckTrace();
    int WriteLayout();
    // A bare clear-and-present loop on the game's GL context, the yardstick
    // the run's render times are read against.
    void MeasureBareFrames();
    // Counts the frame that just ran; interval is since the previous one began.
    void RecordFrame(double totalSeconds, double intervalSeconds);
    int WriteFrameStats();
    // After a presented frame: tells the launcher's descriptor (once) when
    // that frame was the first a level could be played in.
    void SignalFirstPlayableFrame();

    AppOptions _options;
    std::chrono::steady_clock::time_point _processStart = std::chrono::steady_clock::now();
    std::optional<FrameStats> _frameStats;
    bool _playable = false;
    bool _firstFrameSignalled = false;
    Engine::Subscription _playableSubscription;
    // Exit code when Prepare fails: 2 for bad input, 1 when no renderer.
    int _prepareFailure = 2;
    int _exitCode = 0;
    std::uint64_t _lastFrameCounter = 0;
    std::int64_t _windowedFrames = 0;
    // The sounds are synthesized while the window and the renderer start.
    std::future<Engine::Result<Engine::SoundBank>> _bankLoading;
    std::future<StartUpPainting> _painting;
    // Declared first so it goes last: the renderer's GL objects in the
    // context need its GL context until they are gone.
    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::Context> _context;
};

} // namespace App
