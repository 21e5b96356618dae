#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Vesperline::TransportLayer {

// Counts shown ads as goal points and sends the three ad-goal events once
// each per installation; sends token events for other parts of the game.
class TL_AppTrackingAnalyticUtility {
public:
    TL_AppTrackingAnalyticUtility() = delete;

    enum class AppTrackingAdGoalEventType { AD_Goal_1 = 0, AD_Goal_2 = 1, AD_Goal_3 = 2 };

    static void SetInterstitialAdCount();
    static void SetRewardedAdCount();
    static void SendAppTrackingAnalyticEvent(const std::string& eventToken,
                                             const std::vector<std::pair<std::string, std::string>>& pairs);
    static void CheckAndSendAppTrackingAdGoalEvent();
    static void AdGoalEvent(int goalIndex);
    static int GetAppTrackingAdGoalIndex();
    static int GetAppTrackingAdGoalPoints();
    static void AddAppTrackingAdGoalIndex();
    static void AddAppTrackingAdGoalPoints(int points);

    static int TL_AD_INT_COUNT();
    static void SetTL_AD_INT_COUNT(int value);
    static int TL_AD_REW_COUNT();
    static void SetTL_AD_REW_COUNT(int value);
    static int AppTrackingAdGoalIndex() { return GetAppTrackingAdGoalIndex(); }
    static int AppTrackingAdGoalPoints() { return GetAppTrackingAdGoalPoints(); }
};

} // namespace Vesperline::TransportLayer
