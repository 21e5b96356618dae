#pragma once

#include "app/AppOptions.h"
#include "engine/core/Result.h"

namespace Engine {
class Context;
}
namespace UI {
struct ScreenArt;
}

namespace App {

// Builds the game's one scene into the context: the objects the editor
// would have placed, in the order they wake up. The screens' art comes
// painted already (StartUpPainting).
Engine::Status AssembleScene(Engine::Context& context, const AppOptions& options, UI::ScreenArt screenArt);

} // namespace App
