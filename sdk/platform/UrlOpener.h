#pragma once

#include <string>
#include <vector>

namespace Engine {
class Log;
}

namespace Sdk {

// The platform's URL and store-page opener. It records every address it is
// asked to open (and logs it); nothing is launched from a headless run.
class UrlOpener {
public:
    explicit UrlOpener(Engine::Log& log) : _log(log) {}
    void Open(const std::string& url);
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    Engine::Log& _log;
    std::vector<std::string> _opened;
};

} // namespace Sdk
