#pragma once

#include "app/AppOptions.h"

#include <memory>

namespace Engine {
class Context;
}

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

    AppOptions _options;
    std::unique_ptr<Engine::Context> _context;
};

} // namespace App
