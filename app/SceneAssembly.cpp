#include "app/SceneAssembly.h"

#include "app/RenderDemo.h"
#include "engine/app/Context.h"

namespace App {

Engine::Status AssembleScene(Engine::Context& context, const AppOptions& options) {
    if (options.Demo) {
        return BuildRenderDemo(context);
    }
    // The game's managers and screens join this scene as they are built; for
    // now the scene holds only its root, so every frame runs the full loop.
    Engine::Scene& scene = context.GetScene();
    scene.BeginBuild();
    scene.FindOrCreateRoot("Game");
    scene.EndBuild();
    return Engine::OkStatus();
}

} // namespace App
