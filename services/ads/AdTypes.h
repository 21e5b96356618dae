/*
 * Holds the plain data shared by the ad facade, the ad engine and the game-side helper: request
 * states, show results, banner placement, rewards and the configured unit ids. The types own their
 * strings and lists, so copies are independent, and the only logic is resetting a request and
 * validating a reward.
 */
#pragma once

#include "engine/routines/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace Vesperline::TransportLayer {

enum class AdRequestStatus { NONE = 0, REQUESTING = 1, NO_FILL = 2, FILLED = 3, ERROR = 4 };
// Only REWARD means that the player earned something; CLOSE and ERROR also end a show.
enum class AdResult { NONE = 0, CLOSE = 1, ERROR = 2, REWARD = 3 };
// Their names are analytics event names.
enum class AdAnalyticEvents {
    // A new event needs a case in ToString too, or its name comes out empty.
    AD_INT_REQ = 0,
    AD_INT_SHOW = 1,
    AD_INT_TIMEOUT = 2,
    AD_REW_REQ = 3,
    AD_REW_SHOW = 4,
    AD_REW_TIMEOUT = 5,
    AD_BANNER_REQ = 6,
    AD_BANNER_SHOW = 7,
    AD_INT_START = 8,
    AD_REW_START = 9,
    AD_INT_START_FAIL = 10,
    AD_REW_START_FAIL = 11,
    AD_INT_OPP = 12,
    AD_REW_OPP = 13,
};
enum class AdPosition { TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, BottomLeft = 4, BottomCenter = 5, BottomRight = 6 };
enum class MaxAdSize {
    Width300Height50 = 0,
    Width300Height250 = 1,
    Width320Height50 = 2,
    Width336Height280 = 3,
    Width468Height60 = 4,
    Width728Height90 = 5,
    Width970Height90 = 6,
    Width970Height250 = 7,
    ScreenWidthHeight50 = 8,
    ScreenWidthHeight90 = 9,
    ScreenWidthHeight250 = 10,
    ScreenWidthHeight280 = 11,
};

const char* ToString(AdRequestStatus status);
const char* ToString(AdResult result);
const char* ToString(AdAnalyticEvents event);

struct AdRequestFillData {
    // Both times start at -1, which no real duration can be, so an unset time differs from one of
    // zero.
    float responseTime = -1.0f;
    float networkResponseTime = -1.0f;
    std::string lineItemKey = "na";
};

// The load state of one configured ad unit.
struct AdRequestData {
    AdRequestData() = default;
    // Leaves the start time at -1 and the fill data empty.
    AdRequestData(AdRequestStatus status, Engine::RoutineHandle routine) : requestStatus(status), requestRoutine(routine) {}

    // Puts every field back to its default, as in a newly made object; a field added to the struct
    // must be reset here as well.
    void Reset() {
        requestStatus = AdRequestStatus::NONE;
        requestRoutine = {};
        reqStartTime = -1.0f;
        fillData.reset();
    }

    AdRequestStatus requestStatus = AdRequestStatus::NONE;
    Engine::RoutineHandle requestRoutine;
    float reqStartTime = -1.0f;
    // Empty means that no fill is recorded, which differs from a fill whose fields still have
    // their defaults.
    std::optional<AdRequestFillData> fillData;
};

// A reward the mediation SDK offers for a rewarded unit.
struct Reward {
    std::string Label;
    int Amount = 0;

    // "{amount} {label}".
    std::string ToString() const;
    // A default-made Reward is invalid, and so is 0 of a named label; 1 of a named label is valid.
    bool IsValid() const { return !Label.empty() && Amount > 0; }
};

struct AdInfo {
    std::string name;
    // The id, not the name, is what TL_AdUtility passes to the ad manager.
    std::string id;
};

// Ad unit ids set in the editor (assets/services/ad_units.json).
struct MoPubAdManagerConfig {
    // Order matters in the lists: TL_AdUtility uses only the first interstitial, rewarded and
    // banner entry.
    std::vector<AdInfo> InterstitialAdUnits;
    std::vector<AdInfo> RewardedAdUnits;
    std::vector<AdInfo> RichMediaAdUnits;
    std::vector<AdInfo> BannerAdUnits;
};

// Ids of the extra mediated networks (assets/services/ad_networks.json).
struct AdditionalNetworkConfig {
    std::string AdMobAppIdAndroid;
    std::string AdMobAppIdIOS;
    std::string SmaatoPublisherId;
    std::string FyberAppIdAndroid;
    std::string FyberAppIdIOS;
    std::string TikTokAppKeyAndroid;
    std::string TikTokAppKeyIOS;
};

} // namespace Vesperline::TransportLayer
