#include "engine/platform/FrameLoop.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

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

void BrowserFrame(void*) {
    if (RunningLoop == nullptr || RunningLoop->Step()) {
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
