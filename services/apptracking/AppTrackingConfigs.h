#pragma once

#include <string>
#include <vector>

namespace Vesperline::TransportLayer {

// Attribution tokens of the service root (assets/services/app_tracking.json).
// The tokens are settings: they are never logged.
struct AppTrackingManagerConfig {
    std::string appToken;
    std::string interstitialEventId;
    std::string interstitialOppEventId;
    std::string rewardedEventId;
    std::string rewardedOppEventId;
    std::string ucsId;
};

// Ad-goal tokens and points of the utility manager (assets/services/ad_goals.json).
struct TL_AppTrackingConfig {
    std::string AdGoal1ID;
    std::string AdGoal2ID;
    std::string AdGoal3ID;
    std::string RemoteConfigToken;
    int InterstitialPoint = 10;
    int RewardedPoint = 25;
    std::vector<int> GoalThresholdArray{250, 400, 600};
};

} // namespace Vesperline::TransportLayer
