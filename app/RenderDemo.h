#pragma once

#include "engine/core/Result.h"

namespace Engine {
class Context;
}

namespace App {

// The renderer's show-room (--demo): lit primitives on a table, a banknote
// and icons drawn in code, 3D text, a render texture on screen and a
// button that changes a label. It shows at a glance whether the renderer,
// the text and the UI work, in a window or as a --screenshot.
Engine::Status BuildRenderDemo(Engine::Context& context);

} // namespace App
