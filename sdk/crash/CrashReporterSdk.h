#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Sdk {

// The crash-report service stand-in: keeps what it was told, so a report
// shows the breadcrumbs, keys and handled exceptions of the run.
class CrashReporterSdk {
public:
    void SetCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    bool IsCollectionEnabled() const { return _collectionEnabled; }
    void Log(const std::string& message) { _breadcrumbs.push_back(message); }
    void RecordException(const std::string& what) { _exceptions.push_back(what); }
    void SetCustomKey(const std::string& key, const std::string& value) { _keys.emplace_back(key, value); }
    void SetUserId(const std::string& id) { _userId = id; }

    const std::vector<std::string>& Breadcrumbs() const { return _breadcrumbs; }
    const std::vector<std::string>& Exceptions() const { return _exceptions; }
    const std::vector<std::pair<std::string, std::string>>& CustomKeys() const { return _keys; }
    const std::string& UserId() const { return _userId; }

private:
    bool _collectionEnabled = true;
    std::vector<std::string> _breadcrumbs;
    std::vector<std::string> _exceptions;
    std::vector<std::pair<std::string, std::string>> _keys;
    std::string _userId;
};

} // namespace Sdk
