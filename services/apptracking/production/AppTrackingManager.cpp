/*
 * Turns tracking events into attribution SDK events and sends them. Initialize stores the config
 * and starts the SDK once; TrackUCS builds its event from the stored ucsId and goes through
 * TrackEvent, which does the conversion for all events.
 */
#include "services/apptracking/production/AppTrackingManager.h"

#include "engine/log/Log.h"
#include "sdk/attribution/AttributionSdk.h"

namespace Vesperline::TransportLayer::Production {
namespace {

std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<std::string>& list) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // The flat list alternates key and value, so {"a", "1", "b"} gives one pair and drops the "b".
    // Testing i + 1 rather than size() - 1 keeps an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        pairs.emplace_back(list[i], list[i + 1]);
    }
    return pairs;
}

} // namespace

void AppTrackingManager::Initialize(const AppTrackingManagerConfig& config) {
    if (isInitilized) {
        _log.Warning("AppTrackingManager already initialized");
        return;
    }
    appTrackingManagerConfig = config;
    _sdk.Start(config.appToken, true, true);
    // Set last, so a Start that throws leaves the manager open to another Initialize.
    isInitilized = true;
}

void AppTrackingManager::TrackEvent(const AppTrackingEvent& event) {
    Sdk::AttributionEvent sdkEvent{.Token = event.EventToken()};
    // Revenue and currency go out together or not at all.
    if (!event.Currency().empty() && event.Revenue()) {
        sdkEvent.Revenue = event.Revenue();
        sdkEvent.Currency = event.Currency();
    }
    sdkEvent.CallbackParameters = Pairs(event.CallbackList());
    sdkEvent.PartnerParameters = Pairs(event.PartnerList());
    sdkEvent.TransactionId = event.TransactionId();
    sdkEvent.CallbackId = event.CallbackId();
    _sdk.TrackEvent(sdkEvent);
}

void AppTrackingManager::TrackUCS(bool status) {
    if (!appTrackingManagerConfig || appTrackingManagerConfig->ucsId.empty()) {
        return;
    }
    AppTrackingEvent event(appTrackingManagerConfig->ucsId);
    event.addCallbackParameter("ok", status ? "1" : "0");
    // Only this path swallows exceptions; a direct TrackEvent call lets them reach its caller.
    try {
        TrackEvent(event);
    } catch (const std::exception&) {
        _log.Warning("Send App Tracking Analytic exception - AppTrackingManager");
    }
}

} // namespace Vesperline::TransportLayer::Production
