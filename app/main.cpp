/*
 * Parses the command line and either prints the parser's message and exits with its code, or runs
 * the game with the parsed options.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <cstdio>
#include <variant>

int main(int argc, char** argv) {
    auto parsed = App::ParseCommandLine(argc, argv);
    if (auto* exit = std::get_if<App::CommandLineExit>(&parsed)) {
        std::fputs(exit->Output.c_str(), exit->Code == 0 ? stdout : stderr);
        return exit->Code;
    }
    App::GameApp app(std::get<App::AppOptions>(std::move(parsed)));
    return app.Run();
}
