#pragma once

#include "app/AppOptions.h"

#include <string>
#include <variant>

namespace App {

// Parses argv. Either options to run with, or an exit: the code (0 for
// --help, 2 for a usage error) and the text to print.
struct CommandLineExit {
    int Code = 0;
    std::string Output; // to stdout for help, stderr for errors
};

std::variant<AppOptions, CommandLineExit> ParseCommandLine(int argc, const char* const* argv);

} // namespace App
