/*
 * Wraps the Facebook back end for the analytics manager, storing just two references, so the log
 * and the back end must outlive it.
 */
#pragma once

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

// The third back end: app events with an optional value to sum.
class FacebookAnalyticsHandler {
public:
    FacebookAnalyticsHandler(Engine::Log& log, Sdk::AnalyticsBackend& backend) : _log(log), _backend(backend) {}

    void Initialize();
    bool IsReady() const;
    // Null parameters mean an event without parameters, and an empty valueToSum means one without
    // a value; the two are independent.
    void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum, const EventParameters* parameters);
    void SetAdvertiserIdCollection(bool enabled);
    void OnApplicationPause(bool paused);

private:
    Engine::Log& _log;
    Sdk::AnalyticsBackend& _backend;
};

} // namespace Vesperline::TransportLayer::Production
