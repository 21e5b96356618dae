/*
 * Turns shown ads into stored points and sends an attribution event when the points reach a goal.
 * Each ad raises its own count, adds points, and then runs the goal check, which reads the points
 * back from the store. The stored goal index names the next goal to send, so progress is carried
 * by the store and not by this class. Without a service context, reads give 0 and writes are
 * dropped.
 */
#include "services/apptracking/TL_AppTrackingAnalyticUtility.h"

#include "engine/app/Context.h"
#include "services/apptracking/IAppTrackingManager.h"
#include "services/transportlayer/TransportLayer.h"
#include "services/transportlayer/TransportLayerUtilityManager.h"

namespace Vesperline::TransportLayer {
namespace {

// These names are the stored keys; changing one makes its counter read as 0 again.
constexpr const char* InterstitialCountKey = "TL_AD_INT_COUNT";
constexpr const char* RewardedCountKey = "TL_AD_REW_COUNT";
constexpr const char* GoalIndexKey = "AppTrackingAdGoalIndex";
constexpr const char* GoalPointsKey = "AppTrackingAdGoalPoints";

// Falls back to the built-in settings while there is no utility manager: 10 and 25 points, goals
// at 250, 400 and 600. The static object lives on after the call, so the returned reference stays
// valid.
const TL_AppTrackingConfig& Config() {
    static const TL_AppTrackingConfig defaults;
    const TransportLayerUtilityManager* utility = TransportLayerUtilityManager::Instance();
    return utility != nullptr ? utility->TL_AppTrackingConfig : defaults;
}

// A missing key and a missing context both read as 0, so callers cannot tell them apart.
int GetInt(const char* key) {
    Engine::Context* context = TransportLayer::ServiceContext();
    return context != nullptr ? context->Store().GetInt(key, 0) : 0;
}

void SetInt(const char* key, int value) {
    if (Engine::Context* context = TransportLayer::ServiceContext()) {
        context->Store().SetInt(key, value);
    }
}

void LogError(const std::string& message) {
    if (Engine::Context* context = TransportLayer::ServiceContext()) {
        context->GetLog().Error(message);
    }
}

} // namespace

int TL_AppTrackingAnalyticUtility::TL_AD_INT_COUNT() { return GetInt(InterstitialCountKey); }
void TL_AppTrackingAnalyticUtility::SetTL_AD_INT_COUNT(int value) { SetInt(InterstitialCountKey, value); }
int TL_AppTrackingAnalyticUtility::TL_AD_REW_COUNT() { return GetInt(RewardedCountKey); }
void TL_AppTrackingAnalyticUtility::SetTL_AD_REW_COUNT(int value) { SetInt(RewardedCountKey, value); }
int TL_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex() { return GetInt(GoalIndexKey); }
int TL_AppTrackingAnalyticUtility::GetAppTrackingAdGoalPoints() { return GetInt(GoalPointsKey); }
void TL_AppTrackingAnalyticUtility::AddAppTrackingAdGoalIndex() { SetInt(GoalIndexKey, GetAppTrackingAdGoalIndex() + 1); }
void TL_AppTrackingAnalyticUtility::AddAppTrackingAdGoalPoints(int points) {
    SetInt(GoalPointsKey, GetAppTrackingAdGoalPoints() + points);
}

// The check must come last because it reads the stored total: with the defaults, 240 points plus
// 10 makes 250 and reaches the first goal in this same call.
void TL_AppTrackingAnalyticUtility::SetInterstitialAdCount() {
    SetTL_AD_INT_COUNT(TL_AD_INT_COUNT() + 1);
    AddAppTrackingAdGoalPoints(Config().InterstitialPoint);
    CheckAndSendAppTrackingAdGoalEvent();
}

// With the default 25 points, ten rewarded ads from zero reach 250.
void TL_AppTrackingAnalyticUtility::SetRewardedAdCount() {
    SetTL_AD_REW_COUNT(TL_AD_REW_COUNT() + 1);
    AddAppTrackingAdGoalPoints(Config().RewardedPoint);
    CheckAndSendAppTrackingAdGoalEvent();
}

// Thresholds must ascend, so that the stored index and the loop's goal advance together. From
// index 0 with 420 points, goals 0 and 1 are sent and the index ends at 2, since 600 is not
// reached. Once the index equals the number of thresholds the loop no longer runs.
void TL_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent() {
    const std::vector<int>& thresholds = Config().GoalThresholdArray;
    // A goal not yet reached does not stop the loop: later ones are still checked.
    for (int goal = GetAppTrackingAdGoalIndex(); goal >= 0 && goal < static_cast<int>(thresholds.size()); ++goal) {
        // Hitting the threshold exactly counts as reaching it.
        if (GetAppTrackingAdGoalPoints() >= thresholds[static_cast<std::size_t>(goal)]) {
            AdGoalEvent(goal);
            AddAppTrackingAdGoalIndex();
        }
    }
}

// Only indices 0 to 2 have a token. Any other leaves it empty, and the send below then logs an
// error and stops.
void TL_AppTrackingAnalyticUtility::AdGoalEvent(int goalIndex) {
    const TL_AppTrackingConfig& config = Config();
    std::string token;
    switch (static_cast<AppTrackingAdGoalEventType>(goalIndex)) {
    case AppTrackingAdGoalEventType::AD_Goal_1: token = config.AdGoal1ID; break;
    case AppTrackingAdGoalEventType::AD_Goal_2: token = config.AdGoal2ID; break;
    case AppTrackingAdGoalEventType::AD_Goal_3: token = config.AdGoal3ID; break;
    }
    SendAppTrackingAnalyticEvent(token, {});
}

void TL_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
    const std::string& eventToken, const std::vector<std::pair<std::string, std::string>>& pairs) {
    if (eventToken.empty()) {
        LogError("Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending " + eventToken);
        return;
    }
    // Covers building the event as well as sending it, so a std::exception from either is logged
    // here and does not reach the ad code. With no tracking manager the event is dropped without a
    // log line.
    try {
        AppTrackingEvent event(eventToken);
        for (const auto& [key, value] : pairs) {
            event.addCallbackParameter(key, value);
        }
        if (TransportLayer::AppTrackingManager) {
            TransportLayer::AppTrackingManager->TrackEvent(event);
        }
    } catch (const std::exception&) {
        // An event token names the kind of event at the attribution service
        // (it ships in every request); it is no credential, and it is what
        // tells which send failed.
        LogError("Send App Tracking Analytic exception - while sending " + eventToken);
    }
}

} // namespace Vesperline::TransportLayer
