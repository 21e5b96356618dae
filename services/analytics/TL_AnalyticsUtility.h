#pragma once

#include "services/analytics/AnalyticTypes.h"

#include <string>

namespace Vesperline::TransportLayer {

// The game's one way into analytics.
class TL_AnalyticsUtility {
public:
    TL_AnalyticsUtility() = delete;

    // To all three back ends.
    static void SendEvent(const std::string& eventName);
    static void SendEventWithValue(const std::string& eventName, float value);
    // The parameter route. Values are text, float, double, int or long.
    static void SendEventWithParameters(const std::string& eventName, const EventParameters& parameters);
};

} // namespace Vesperline::TransportLayer
