#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Sdk {

// The studio's native share plug-in: a static method called by name with
// text arguments. Each call is appended to a JSON-lines file.
class SharePlugin {
public:
    struct Call {
        std::string Method;
        std::vector<std::string> Arguments;
    };

    explicit SharePlugin(std::filesystem::path file) : _file(std::move(file)) {}
    void CallStatic(const std::string& method, const std::vector<std::string>& arguments);
    const std::vector<Call>& Calls() const { return _calls; }

private:
    std::filesystem::path _file;
    std::vector<Call> _calls;
};

} // namespace Sdk
