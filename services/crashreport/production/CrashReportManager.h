#pragma once

#include "engine/events/Subscription.h"
#include "services/crashreport/ICrashReportManager.h"

namespace Sdk {
class CrashReporterSdk;
}

namespace Vesperline::TransportLayer::Production {

// Crash reporting starts once the second analytics back end reports itself
// ready; the rest passes straight to the crash-report SDK.
class CrashReportManager final : public ICrashReportManager {
public:
    explicit CrashReportManager(Sdk::CrashReporterSdk& sdk) : _sdk(sdk) {}

    bool IsCrashReportCollectionEnabled() override;
    void SetCrashReportCollectionEnabled(bool enabled) override;
    void Initialize() override;
    void Log(const std::string& message) override;
    void LogException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& identifier) override;
    bool IsInitialized() const { return _initialized; }

private:
    Sdk::CrashReporterSdk& _sdk;
    bool _initialized = false;
    bool initCalled = false;
    Engine::Subscription _finishSubscription;
};

} // namespace Vesperline::TransportLayer::Production
