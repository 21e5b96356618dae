#pragma once

#include "app/AppOptions.h"
#include "engine/core/Result.h"

namespace Engine {
class Context;
}

namespace App {

// Builds the game's one scene into the context: the objects the editor
// would have placed, in the order they wake up.
Engine::Status AssembleScene(Engine::Context& context, const AppOptions& options);

} // namespace App
