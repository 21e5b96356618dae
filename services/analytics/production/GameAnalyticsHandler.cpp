/*
 * Passes design events straight to the GameAnalytics back end, with no readiness check of its own;
 * the production AnalyticManager decides when calls get here.
 */
#include "services/analytics/production/GameAnalyticsHandler.h"

#include "engine/app/Context.h"
#include "sdk/analytics/AnalyticsBackend.h"

namespace Vesperline::TransportLayer::Production {

void GameAnalyticsHandler::Initialize() {
    // The root object is created just when it is missing, so a second Initialize does not add a
    // duplicate.
    if (_context.GetScene().FindRoot("GameAnalytics") == nullptr) {
        _context.GetScene().CreateObject("GameAnalytics");
    }
    _backend.Initialize();
}

void GameAnalyticsHandler::SendDesignEvent(const std::string& eventName) { _backend.LogEvent(eventName, {}); }

// A value of 0 is still sent as a value, unlike the overload without one.
void GameAnalyticsHandler::SendDesignEvent(const std::string& eventName, float value) {
    _backend.LogEvent(eventName, {}, static_cast<double>(value));
}

void GameAnalyticsHandler::SetEnabledEventSubmission(bool enabled) { _backend.SetCollectionEnabled(enabled); }

} // namespace Vesperline::TransportLayer::Production
