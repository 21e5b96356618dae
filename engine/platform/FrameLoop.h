#pragma once

#include <functional>

namespace Engine::Platform {

// Where the frames of a windowed run come from. On a desktop the loop is
// ours and RunFrameLoop blocks until the last frame. In the browser the page
// owns the loop: RunFrameLoop returns at once and the frames run from the
// browser's animation callbacks, paced by the display, so whatever step and
// finished refer to must outlive the call (see FrameLoopReturnsEarly).
#if defined(__EMSCRIPTEN__)
constexpr bool FrameLoopReturnsEarly = true;
#else
constexpr bool FrameLoopReturnsEarly = false;
#endif

// Calls step once a frame until it returns false, then finished once.
void RunFrameLoop(std::function<bool()> step, std::function<void()> finished);

// Ends the process (the page's program) with this exit code once a loop
// that returned early has finished; on a desktop the caller returns it from
// main instead.
void ExitAfterFrameLoop(int code);

} // namespace Engine::Platform
