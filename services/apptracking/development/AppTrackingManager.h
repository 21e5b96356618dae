/*
 * Stores the config it is given and hands the four event ids back from it, while both tracking
 * calls do nothing. Code that asks for an id and then tracks an event runs the same way here, with
 * nothing sent.
 */
#pragma once

#include "services/apptracking/IAppTrackingManager.h"

namespace Vesperline::TransportLayer::Development {

// Keeps its config; tracks nothing.
class AppTrackingManager final : public IAppTrackingManager {
public:
    void Initialize(const AppTrackingManagerConfig& config) override { _config = config; }
    void TrackUCS(bool /*status*/) override {}
    void TrackEvent(const AppTrackingEvent& /*event*/) override {}
    std::string GetInterstitialEventId() override { return _config.interstitialEventId; }
    std::string GetRewardedEventId() override { return _config.rewardedEventId; }
    std::string GetInterstitialOpportunityEventId() override { return _config.interstitialOppEventId; }
    std::string GetRewardedOpportunityEventId() override { return _config.rewardedOppEventId; }

private:
    // Default-constructed until Initialize runs; unlike the production manager, a later Initialize
    // replaces it.
    AppTrackingManagerConfig _config;
};

} // namespace Vesperline::TransportLayer::Development
