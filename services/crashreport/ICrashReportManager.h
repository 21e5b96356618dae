/*
 * Defines the calls through which the program reports crashes, so that callers need not know
 * whether an SDK stands behind them; the virtual destructor lets an implementation be deleted
 * through this type.
 */
#pragma once

#include <exception>
#include <string>

namespace Vesperline::TransportLayer {

class ICrashReportManager {
public:
    virtual ~ICrashReportManager() = default;

    virtual bool IsCrashReportCollectionEnabled() = 0;
    virtual void SetCrashReportCollectionEnabled(bool enabled) = 0;
    virtual void Initialize() = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
};

} // namespace Vesperline::TransportLayer
