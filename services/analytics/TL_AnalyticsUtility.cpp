/*
 * Forwards analytics events to the shared TransportLayer::AnalyticManager. Each function tests
 * that pointer first, so an event sent while it is unset is dropped without an error and is not
 * queued for later.
 */
#include "services/analytics/TL_AnalyticsUtility.h"

#include "services/analytics/IAnalyticManager.h"
#include "services/transportlayer/TransportLayer.h"

namespace Vesperline::TransportLayer {

void TL_AnalyticsUtility::SendEvent(const std::string& eventName) {
    if (TransportLayer::AnalyticManager) {
        TransportLayer::AnalyticManager->SendEvent(
            eventName, {AnalyticPlatform::GameAnalytics, AnalyticPlatform::Firebase, AnalyticPlatform::Facebook});
    }
}

void TL_AnalyticsUtility::SendEventWithValue(const std::string& eventName, float value) {
    if (TransportLayer::AnalyticManager) {
        TransportLayer::AnalyticManager->SendEvent(
            eventName, value, {AnalyticPlatform::GameAnalytics, AnalyticPlatform::Firebase, AnalyticPlatform::Facebook});
    }
}

// Unlike the two functions above, this passes no platform list, so the choice of back ends rests
// with the manager.
void TL_AnalyticsUtility::SendEventWithParameters(const std::string& eventName, const EventParameters& parameters) {
    if (TransportLayer::AnalyticManager) {
        TransportLayer::AnalyticManager->SendEvent(eventName, parameters);
    }
}

} // namespace Vesperline::TransportLayer
