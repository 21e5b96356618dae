#pragma once

#include "engine/core/RecentHistory.h"
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sdk {

// The crash-report service stand-in: keeps what it was told, so a report
// shows the breadcrumbs, keys and handled exceptions of the run. With a data
// folder it also catches crashes: a terminate handler and SIGSEGV/SIGABRT
// handlers write a crash record to a file opened in advance (write(2) only,
// so the handlers are async-signal-safe), and the next start reports it.
class CrashReporterSdk {
public:
    // An empty folder keeps everything in memory and installs no handlers.
    explicit CrashReporterSdk(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    void SetCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    bool IsCollectionEnabled() const { return _collectionEnabled; }
    void Log(const std::string& message) { Engine::AppendRecent(_breadcrumbs, message); }
    void RecordException(const std::string& what) { Engine::AppendRecent(_exceptions, what); }
    void SetCustomKey(const std::string& key, const std::string& value) { _keys.emplace_back(key, value); }
    void SetUserId(const std::string& id) { _userId = id; }

    // Reads the record a crashed run left, then arms the handlers for this
    // run. Returns the previous crash, if any. The record stays in its file
    // until MarkReported, so a run that ends before it has reported the
    // crash (a second crash, a kill) reports it next time.
    std::optional<std::string> Start();
    // The previous crash has reached the service: its record is cleared.
    void MarkReported();
    const std::vector<std::string>& ReportedCrashes() const { return _reportedCrashes; }

    const std::vector<std::string>& Breadcrumbs() const { return _breadcrumbs; }
    const std::vector<std::string>& Exceptions() const { return _exceptions; }
    const std::vector<std::pair<std::string, std::string>>& CustomKeys() const { return _keys; }
    const std::string& UserId() const { return _userId; }

    static constexpr const char* RecordFileName = "crash-record.txt";

private:
    std::filesystem::path _folder;
    bool _collectionEnabled = true;
    std::vector<std::string> _breadcrumbs;
    std::vector<std::string> _exceptions;
    std::vector<std::pair<std::string, std::string>> _keys;
    std::vector<std::string> _reportedCrashes;
    std::string _userId;
};

} // namespace Sdk
