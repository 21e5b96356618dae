/*
 * Gives the ad enums and rewards their text form. The enum versions return string literals, which
 * callers may keep without copying or freeing.
 */
#include "services/ads/AdTypes.h"

#include <fmt/format.h>

namespace Vesperline::TransportLayer {

const char* ToString(AdRequestStatus status) {
    // There is no default case, so a compiler can warn when a new enumerator is left out. The
    // return after the switch covers values outside the enum: a status cast from 9 gives "NONE".
    switch (status) {
    case AdRequestStatus::NONE: return "NONE";
    case AdRequestStatus::REQUESTING: return "REQUESTING";
    case AdRequestStatus::NO_FILL: return "NO_FILL";
    case AdRequestStatus::FILLED: return "FILLED";
    case AdRequestStatus::ERROR: return "ERROR";
    }
    return "NONE";
}

const char* ToString(AdResult result) {
    switch (result) {
    case AdResult::NONE: return "NONE";
    case AdResult::CLOSE: return "CLOSE";
    case AdResult::ERROR: return "ERROR";
    case AdResult::REWARD: return "REWARD";
    }
    return "NONE";
}

// These strings are the event names themselves, so changing one renames the event. A value outside
// the enum gives an empty name here, not "NONE".
const char* ToString(AdAnalyticEvents event) {
    switch (event) {
    case AdAnalyticEvents::AD_INT_REQ: return "AD_INT_REQ";
    case AdAnalyticEvents::AD_INT_SHOW: return "AD_INT_SHOW";
    case AdAnalyticEvents::AD_INT_TIMEOUT: return "AD_INT_TIMEOUT";
    case AdAnalyticEvents::AD_REW_REQ: return "AD_REW_REQ";
    case AdAnalyticEvents::AD_REW_SHOW: return "AD_REW_SHOW";
    case AdAnalyticEvents::AD_REW_TIMEOUT: return "AD_REW_TIMEOUT";
    case AdAnalyticEvents::AD_BANNER_REQ: return "AD_BANNER_REQ";
    case AdAnalyticEvents::AD_BANNER_SHOW: return "AD_BANNER_SHOW";
    case AdAnalyticEvents::AD_INT_START: return "AD_INT_START";
    case AdAnalyticEvents::AD_REW_START: return "AD_REW_START";
    case AdAnalyticEvents::AD_INT_START_FAIL: return "AD_INT_START_FAIL";
    case AdAnalyticEvents::AD_REW_START_FAIL: return "AD_REW_START_FAIL";
    case AdAnalyticEvents::AD_INT_OPP: return "AD_INT_OPP";
    case AdAnalyticEvents::AD_REW_OPP: return "AD_REW_OPP";
    }
    return "";
}

// Amount 5 with Label "coins" gives "5 coins".
std::string Reward::ToString() const { return fmt::format("{} {}", Amount, Label); }

} // namespace Vesperline::TransportLayer
