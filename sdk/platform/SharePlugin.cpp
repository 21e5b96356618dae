/*
 * Remembers each call by name and arguments, then appends it as a JSON line when a file path is
 * set.
 */
#include "sdk/platform/SharePlugin.h"
#include "engine/core/RecentHistory.h"

#include "engine/json/Json.h"

#include <fstream>
#include <system_error>

namespace Sdk {

void SharePlugin::CallStatic(const std::string& method, const std::vector<std::string>& arguments) {
    Engine::AppendRecent(_calls, Call{method, arguments});
    if (_file.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    // Opened per call, so the line is flushed when the stream closes on return.
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << Engine::Json{{"method", method}, {"arguments", arguments}}.dump() << '\n';
}

} // namespace Sdk
