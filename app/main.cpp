#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/platform/FrameLoop.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <variant>

int main(int argc, char** argv) {
    auto parsed = App::ParseCommandLine(argc, argv);
    if (auto* exit = std::get_if<App::CommandLineExit>(&parsed)) {
        std::fputs(exit->Output.c_str(), exit->Code == 0 ? stdout : stderr);
        return exit->Code;
    }
    auto app = std::make_unique<App::GameApp>(std::get<App::AppOptions>(std::move(parsed)));
    int code = 0;
    try {
        code = app->Run();
    } catch (const std::exception& error) {
        // A browser shows an escaped exception as a bare number: say what it was.
        std::fprintf(stderr, "money-arcade: stopped by an error: %s\n", error.what());
        throw;
    }
    if (Engine::Platform::FrameLoopReturnsEarly) {
        // The page runs the frames after main has returned: the game lives
        // until the page ends it.
        [[maybe_unused]] App::GameApp* kept = app.release();
    }
    return code;
}
