#pragma once

#include "engine/events/Subscription.h"
#include "services/analytics/AnalyticTypes.h"

#include <optional>
#include <string>

namespace Engine {
class Log;
}
namespace Sdk {
class AnalyticsBackend;
}

namespace Vesperline::TransportLayer::Production {

// The second back end: typed parameters; ready only once FirebaseManager
// says so. Consent that arrives earlier is kept and applied then.
class FirebaseAnalyticsHandler {
public:
    FirebaseAnalyticsHandler(Engine::Log& log, Sdk::AnalyticsBackend& backend) : _log(log), _backend(backend) {}

    void Initialize();
    bool IsReady() const { return _initialized; }
    void SendEvent(const std::string& eventName);
    // parameters nullptr is a missing map.
    void SendEvent(const std::string& label, const EventParameters* parameters);
    void SendEvent(const std::string& label, const EventParameters* parameters, float value);
    void SetConsent(bool consent);
    void SetUserProperty(const std::string& name, const std::string& value);

private:
    void OnInitializeFinish(int status);
    void Send(const std::string& label, const EventParameters* parameters, std::optional<float> value);

    Engine::Log& _log;
    Sdk::AnalyticsBackend& _backend;
    bool _initialized = false;
    bool initCalled = false;
    std::optional<bool> consentStatus;
    Engine::Subscription _finishSubscription;
};

} // namespace Vesperline::TransportLayer::Production
