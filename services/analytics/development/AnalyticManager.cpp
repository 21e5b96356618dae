/*
 * Reports calls that name no platform and works out buckets with the threshold helpers, without
 * passing an event on. The two setters share _lastBucket, so each call replaces what the previous
 * one left. They run whatever the enabled and initialised flags say.
 */
#include "services/analytics/development/AnalyticManager.h"

#include "engine/log/Log.h"

namespace Vesperline::TransportLayer::Development {

// The message appears only while the manager is enabled and initialised; before that an empty list
// passes silently.
void AnalyticManager::SendEvent(const std::string& /*eventName*/, const std::vector<AnalyticPlatform>& platforms) {
    if (isEnabled && isInitialized && platforms.empty()) {
        _log.Error(
            "TransportLayer - AnalyticManager - SendEvent (string label, params AnalyticPlatform[] platforms) - You should have at "
            "least one AnalyticPlatform");
    }
}

void AnalyticManager::SendEvent(const std::string& /*eventName*/, float /*value*/, const std::vector<AnalyticPlatform>& platforms) {
    if (isEnabled && isInitialized && platforms.empty()) {
        _log.Error(
            "TransportLayer - AnalyticManager - SendEvent (string label, float value, params AnalyticPlatform[] platforms) - You "
            "should have at least one AnalyticPlatform");
    }
}

void AnalyticManager::SetCustomDimension(const std::string& /*label*/, int value, const std::map<std::string, int>& dimension) {
    _lastBucket = ChooseDimension(value, dimension).value_or("");
}

// The threshold itself becomes the bucket, as text: 12 against 0, 10, 50 leaves "10", and a value
// below them all clears it.
void AnalyticManager::SetUserProperty(const std::string& /*propertyLabel*/, int value, const std::vector<int>& valueList) {
    const auto chosen = ChooseThreshold(value, valueList);
    _lastBucket = chosen ? std::to_string(*chosen) : "";
}

} // namespace Vesperline::TransportLayer::Development
