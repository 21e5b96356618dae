#pragma once

#include "app/AppOptions.h"

#include <memory>

namespace Engine {
class Context;
class Window;
} // namespace Engine

namespace App {

// One run of the game: makes the context the options ask for, assembles the
// scene, then runs frames headless or in a window until done.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();

    // Returns the process exit code.
    int Run();

    // Built and assembled, before the first frame; for tests and tools.
    bool Prepare();
    Engine::Context& Ctx() { return *_context; }

private:
    int RunHeadless();
    int RunWindowed();
    // The window (hidden for headless screenshots) and the renderer on it.
    bool StartRenderer(Engine::Context& context);
    int SaveScreenshot();

    AppOptions _options;
    // Exit code when Prepare fails: 2 for bad input, 1 when no renderer.
    int _prepareFailure = 2;
    // Declared first so it goes last: the renderer's GL objects in the
    // context need its GL context until they are gone.
    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::Context> _context;
};

} // namespace App
