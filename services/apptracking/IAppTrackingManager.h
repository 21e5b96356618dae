/*
 * Defines the contract for sending attribution events and reading the ad event ids, so that
 * callers need not know the service behind it.
 */
#pragma once

#include "services/apptracking/AppTrackingConfigs.h"
#include "services/apptracking/AppTrackingEvent.h"

#include <string>

namespace Vesperline::TransportLayer {

class IAppTrackingManager {
public:
    // Virtual so that an implementation deleted through this interface is destroyed completely.
    virtual ~IAppTrackingManager() = default;

    virtual void Initialize(const AppTrackingManagerConfig& config) = 0;
    virtual void TrackUCS(bool status) = 0;
    virtual void TrackEvent(const AppTrackingEvent& event) = 0;
    virtual std::string GetInterstitialEventId() = 0;
    virtual std::string GetRewardedEventId() = 0;
    virtual std::string GetInterstitialOpportunityEventId() = 0;
    virtual std::string GetRewardedOpportunityEventId() = 0;
};

} // namespace Vesperline::TransportLayer
