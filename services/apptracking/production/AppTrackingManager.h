/*
 * Declares the attribution manager that works on a log and an SDK owned elsewhere. The stored
 * config doubles as the sign that ids are available: until Initialize fills it, each id getter
 * answers with an empty string instead of failing.
 */
#pragma once

#include "services/apptracking/IAppTrackingManager.h"

#include <optional>

namespace Engine {
// Forward declarations are enough because the class holds only references; the .cpp includes the
// full types.
class Log;
}
namespace Sdk {
class AttributionSdk;
}

namespace Vesperline::TransportLayer::Production {

// Starts the attribution SDK and sends attribution events.
class AppTrackingManager final : public IAppTrackingManager {
public:
    AppTrackingManager(Engine::Log& log, Sdk::AttributionSdk& sdk) : _log(log), _sdk(sdk) {}

    void Initialize(const AppTrackingManagerConfig& config) override;
    void TrackUCS(bool status) override;
    void TrackEvent(const AppTrackingEvent& event) override;
    std::string GetInterstitialEventId() override { return appTrackingManagerConfig ? appTrackingManagerConfig->interstitialEventId : ""; }
    std::string GetRewardedEventId() override { return appTrackingManagerConfig ? appTrackingManagerConfig->rewardedEventId : ""; }
    std::string GetInterstitialOpportunityEventId() override {
        return appTrackingManagerConfig ? appTrackingManagerConfig->interstitialOppEventId : "";
    }
    std::string GetRewardedOpportunityEventId() override {
        return appTrackingManagerConfig ? appTrackingManagerConfig->rewardedOppEventId : "";
    }
    bool IsInitialized() const { return isInitilized; }

private:
    // Both are borrowed, so the log and the SDK must outlive this manager.
    Engine::Log& _log;
    Sdk::AttributionSdk& _sdk;
    bool isInitilized = false;
    // Empty until the first successful pass through Initialize; the getters and TrackUCS test it
    // before reading.
    std::optional<AppTrackingManagerConfig> appTrackingManagerConfig;
};

} // namespace Vesperline::TransportLayer::Production
