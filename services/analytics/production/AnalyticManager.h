/*
 * Combines two switches and three back-end handlers into the live analytics service. Initialize
 * starts the handlers and EnableAnalytics opens the gate; their order does not matter, but events
 * sent before both are lost. DisableAnalytics closes the gate without undoing the initialisation,
 * so enabling later needs no second Initialize. The handlers belong to the manager and share its
 * lifetime, while the context and the SDKs are borrowed.
 */
#pragma once

#include "services/analytics/IAnalyticManager.h"
#include "services/analytics/production/FacebookAnalyticsHandler.h"
#include "services/analytics/production/FirebaseAnalyticsHandler.h"
#include "services/analytics/production/GameAnalyticsHandler.h"

namespace Engine {
class Context;
}
namespace Sdk {
struct SdkSuite;
}

namespace Vesperline::TransportLayer::Production {

// Routes analytics events to the three back ends. Nothing is sent until it
// is both initialised and enabled.
class AnalyticManager final : public IAnalyticManager {
public:
    AnalyticManager(Engine::Context& context, Sdk::SdkSuite& sdks);

    void Initialize() override;
    bool IsInitialized() override { return isInitialized; }
    void EnableAnalytics() override { isEnabled = true; }
    void DisableAnalytics() override { isEnabled = false; }
    bool IsEnabled() override { return isEnabled; }
    void SetConsentStatus(bool consent) override;
    void SendEvent(const std::string& eventName, const std::vector<AnalyticPlatform>& platforms) override;
    void SendEvent(const std::string& eventName, float value, const std::vector<AnalyticPlatform>& platforms) override;
    void SendEvent(const std::string& label, const EventParameters& parameters) override;
    void SendEvent(const std::string& label, const EventParameters& parameters, float value) override;
    void SetCustomDimension(const std::string& label, int value, const std::map<std::string, int>& dimension) override;
    // The numbered dimensions are accepted and ignored; SetCustomDimension with a label is the
    // form that reaches a back end.
    void SetCustomDimension01(int, const std::map<std::string, int>&) override {}
    void SetCustomDimension02(int, const std::map<std::string, int>&) override {}
    void SetCustomDimension03(int, const std::map<std::string, int>&) override {}
    void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) override;
    void SetUserProperty(const std::string& propertyLabel, const std::string& value) override;
    void OnApplicationPause(bool paused) override;

    // Gives access past the Active gate: calls made on the handler directly obey just its own
    // readiness check.
    FirebaseAnalyticsHandler& Firebase() { return firebaseAnalyticsHandler; }

private:
    // Both flags are needed because they change independently: after DisableAnalytics an
    // initialised manager still answers false here.
    bool Active() const { return isEnabled && isInitialized; }

    Engine::Context& _context;
    bool isEnabled = false;
    bool isInitialized = false;
    GameAnalyticsHandler gameAnalyticsHandler;
    FirebaseAnalyticsHandler firebaseAnalyticsHandler;
    FacebookAnalyticsHandler facebookAnalyticsHandler;
};

} // namespace Vesperline::TransportLayer::Production
