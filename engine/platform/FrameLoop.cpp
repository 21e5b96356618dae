#include "engine/platform/FrameLoop.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

namespace Engine::Platform {

#if defined(__EMSCRIPTEN__)

namespace {

struct BrowserLoop {
    std::function<bool()> Step;
    std::function<void()> Finished;
};

// The one loop of the page; emscripten has a single main loop too.
std::unique_ptr<BrowserLoop> RunningLoop;

bool StepOnce() {
    try {
        return RunningLoop->Step();
    } catch (const std::exception& error) {
        // The page shows an escaped exception as a bare number: say what it was.
        std::fprintf(stderr, "stopped by an error: %s\n", error.what());
        throw;
    }
}

void BrowserFrame(void*) {
    if (RunningLoop == nullptr || StepOnce()) {
        return;
    }
    emscripten_cancel_main_loop();
    // Moved out first: finished may end the program.
    const std::unique_ptr<BrowserLoop> loop = std::move(RunningLoop);
    loop->Finished();
}

} // namespace

void RunFrameLoop(std::function<bool()> step, std::function<void()> finished) {
    RunningLoop = std::make_unique<BrowserLoop>(BrowserLoop{std::move(step), std::move(finished)});
    // 0 frames a second: the browser's animation frames (the display's rate);
    // no simulated infinite loop, so the caller returns and main ends while
    // the page keeps running.
    emscripten_set_main_loop_arg(BrowserFrame, nullptr, 0, 0);
}

void ExitAfterFrameLoop(int code) { emscripten_force_exit(code); }

#else

void RunFrameLoop(std::function<bool()> step, std::function<void()> finished) {
    while (step()) {
    }
    finished();
}

void ExitAfterFrameLoop(int) {}

#endif

} // namespace Engine::Platform
