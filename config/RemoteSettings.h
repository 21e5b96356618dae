#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Config {

// The game settings one apply decided. An empty optional means "keep the
// game's current value"; the last two are always applied.
struct RemoteGameSettings {
    // Level identifier values in play order (see game/core/LevelIDs.h).
    std::optional<std::vector<int>> LevelOrder;
    std::optional<std::vector<std::string>> MoneyBubbleGames;
    std::optional<std::vector<std::string>> KeyBubbleGames;
    std::optional<std::vector<std::string>> TutorialHandGames;
    std::optional<int> WheelTurnCount;
    std::optional<int> RateUsShowInEachXCall;
    std::optional<int> ShowRateUsAfterLevel;
    bool DescriptionStatus = false;
    float AdShowDelay = 0.0f;
};

// What the ad facade is given on every apply, before its restart.
struct RemoteAdSettings {
    std::vector<int> InterstitialRequestGaps;
    std::vector<int> RewardedRequestGaps;
    // Seconds between two interstitials, as now stored in RCDefaultValues.
    int InterstitialShowGap = 15;
    bool IsMopubEnabled = true;
};

using NamedValues = std::vector<std::pair<std::string, std::string>>;

// Which configuration is in use, reported after every fetch: the analytics
// event with its parameters and the attribution callback parameters, in order.
struct ConfigTagReport {
    std::string AnalyticsEventName;
    NamedValues AnalyticsParameters;
    NamedValues AttributionCallbackParameters;
};

} // namespace Config
