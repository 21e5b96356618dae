#include "app/SceneAssembly.h"

#include "app/RenderDemo.h"
#include "engine/app/Context.h"
#include "engine/input/FingerTracker.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"

namespace App {

Engine::Status AssembleScene(Engine::Context& context, const AppOptions& options) {
    if (options.Demo) {
        return BuildRenderDemo(context);
    }
    // The game's managers and screens join this scene as they are built; for
    // now the scene holds only its root, so every frame runs the full loop.
    // Pointer routing picks against the colliders of the last physics step,
    // before this frame's steps move them.
    context.AddSystem<Engine::PointerRouter>(context);
    context.AddSystem<Engine::FingerTracker>(context);
    context.AddSystem<Engine::PhysicsWorld>(context);
    Engine::Scene& scene = context.GetScene();
    scene.BeginBuild();
    scene.FindOrCreateRoot("Game");
    scene.EndBuild();
    return Engine::OkStatus();
}

} // namespace App
