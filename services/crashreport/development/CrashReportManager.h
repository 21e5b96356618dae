/*
 * Accepts every crash-report call and discards messages, exceptions, keys and user ids. The one
 * call with an effect is the collection switch: the getter returns what the setter last stored,
 * starting from true.
 */
#pragma once

#include "services/crashreport/ICrashReportManager.h"

namespace Vesperline::TransportLayer::Development {

// Keeps the collection switch; reports nothing.
class CrashReportManager final : public ICrashReportManager {
public:
    bool IsCrashReportCollectionEnabled() override { return _collectionEnabled; }
    void SetCrashReportCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
    void Initialize() override {}
    void Log(const std::string&) override {}
    void LogException(const std::exception&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}

private:
    bool _collectionEnabled = true;
};

} // namespace Vesperline::TransportLayer::Development
