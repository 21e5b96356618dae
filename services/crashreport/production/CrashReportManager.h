#pragma once

#include "engine/events/Subscription.h"
#include "services/crashreport/ICrashReportManager.h"

namespace Engine {
class EventTrace;
class Log;
} // namespace Engine
namespace Sdk {
class CrashReporterSdk;
}

namespace Vesperline::TransportLayer::Production {

// Crash reporting starts once the second analytics back end reports itself
// ready; the rest passes straight to the crash-report SDK. A crash of the
// previous run is told at once (a warning naming the signal, and the trace)
// and its record kept until reporting has started, so it is never lost.
class CrashReportManager final : public ICrashReportManager {
public:
    CrashReportManager(Sdk::CrashReporterSdk& sdk, Engine::Log& log, Engine::EventTrace& trace)
        : _sdk(sdk), _log(log), _trace(trace) {}

    bool IsCrashReportCollectionEnabled() override;
    void SetCrashReportCollectionEnabled(bool enabled) override;
    void Initialize() override;
    void Log(const std::string& message) override;
    void LogException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& identifier) override;
    bool IsInitialized() const { return _initialized; }

private:
    void SetInitialized(bool initialized);

    Sdk::CrashReporterSdk& _sdk;
    Engine::Log& _log;
    Engine::EventTrace& _trace;
    bool _previousCrashPending = false;
    bool _initialized = false;
    bool initCalled = false;
    Engine::Subscription _finishSubscription;
};

} // namespace Vesperline::TransportLayer::Production
