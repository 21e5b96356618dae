/*
 * Fans one analytics call out to the back ends that can take it. Apart from Initialize, the calls
 * first pass the Active gate, and what fails it is dropped, not queued. Events with a platform
 * list go where the list says, events with a parameter map go to Firebase and Facebook, and
 * bucketed values become Firebase user properties.
 */
#include "services/analytics/production/AnalyticManager.h"

#include "engine/app/Context.h"
#include "sdk/SdkSuite.h"

namespace Vesperline::TransportLayer::Production {

// The handlers keep references to the context, its log and the SDK back ends, so these must
// outlive the manager. The three back ends must exist already, because they are dereferenced here.
AnalyticManager::AnalyticManager(Engine::Context& context, Sdk::SdkSuite& sdks)
    : _context(context),
      gameAnalyticsHandler(context, *sdks.GameAnalytics),
      firebaseAnalyticsHandler(context.GetLog(), *sdks.Firebase),
      facebookAnalyticsHandler(context.GetLog(), *sdks.Facebook) {}

void AnalyticManager::Initialize() {
    gameAnalyticsHandler.Initialize();
    facebookAnalyticsHandler.Initialize();
    firebaseAnalyticsHandler.Initialize();
    // Set once the three calls return, which does not mean that the back ends are ready: Firebase
    // may still be checking its dependencies, and its handler drops events until that ends.
    isInitialized = true;
}

// Consent that comes while the manager is inactive is not kept, so call this after Initialize and
// EnableAnalytics. Past the gate, the Firebase handler holds a value that arrives before its SDK
// is ready.
void AnalyticManager::SetConsentStatus(bool consent) {
    if (!Active()) {
        return;
    }
    gameAnalyticsHandler.SetEnabledEventSubmission(consent);
    facebookAnalyticsHandler.SetAdvertiserIdCollection(consent);
    firebaseAnalyticsHandler.SetConsent(consent);
}

void AnalyticManager::SendEvent(const std::string& eventName, const std::vector<AnalyticPlatform>& platforms) {
    if (!Active()) {
        return;
    }
    if (platforms.empty()) {
        _context.GetLog().Error(
            "TransportLayer - AnalyticManager - SendEvent (string label, params AnalyticPlatform[] platforms) - You should have at "
            "least one AnalyticPlatform");
        return;
    }
    // The list is followed as given: a platform named twice gets the event twice.
    for (AnalyticPlatform platform : platforms) {
        switch (platform) {
        case AnalyticPlatform::GameAnalytics: gameAnalyticsHandler.SendDesignEvent(eventName); break;
        case AnalyticPlatform::Firebase: firebaseAnalyticsHandler.SendEvent(eventName); break;
        case AnalyticPlatform::Facebook: facebookAnalyticsHandler.LogAppEvent(eventName, std::nullopt, nullptr); break;
        }
    }
}

void AnalyticManager::SendEvent(const std::string& eventName, float value, const std::vector<AnalyticPlatform>& platforms) {
    if (!Active()) {
        return;
    }
    if (platforms.empty()) {
        _context.GetLog().Error(
            "TransportLayer - AnalyticManager - SendEvent (string label, float value, params AnalyticPlatform[] platforms) - You "
            "should have at least one AnalyticPlatform");
        return;
    }
    for (AnalyticPlatform platform : platforms) {
        switch (platform) {
        case AnalyticPlatform::GameAnalytics: gameAnalyticsHandler.SendDesignEvent(eventName, value); break;
        case AnalyticPlatform::Firebase: {
            // The Firebase handler takes a number as a parameter, so the value travels under the
            // name Value: an event with 3.5 arrives with Value = 3.5.
            const EventParameters single{{"Value", value}};
            firebaseAnalyticsHandler.SendEvent(eventName, &single);
            break;
        }
        case AnalyticPlatform::Facebook: facebookAnalyticsHandler.LogAppEvent(eventName, value, nullptr); break;
        }
    }
}

// GameAnalytics is left out, as its handler has no call that takes a parameter map. The other two
// differ on a bool: the Facebook handler sends it as text, while the Firebase handler logs an
// error and drops the event.
void AnalyticManager::SendEvent(const std::string& label, const EventParameters& parameters) {
    if (!Active()) {
        return;
    }
    firebaseAnalyticsHandler.SendEvent(label, &parameters);
    facebookAnalyticsHandler.LogAppEvent(label, std::nullopt, &parameters);
}

void AnalyticManager::SendEvent(const std::string& label, const EventParameters& parameters, float value) {
    if (!Active()) {
        return;
    }
    firebaseAnalyticsHandler.SendEvent(label, &parameters, value);
    facebookAnalyticsHandler.LogAppEvent(label, value, &parameters);
}

void AnalyticManager::SetCustomDimension(const std::string& label, int value, const std::map<std::string, int>& dimension) {
    if (!Active()) {
        return;
    }
    // When no threshold is reached nothing is sent, so the property keeps what it had. With low=0
    // and high=50, a value of 20 sends low.
    if (const auto chosen = ChooseDimension(value, dimension)) {
        firebaseAnalyticsHandler.SetUserProperty(label, *chosen);
    }
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) {
    if (!Active()) {
        return;
    }
    if (const auto chosen = ChooseThreshold(value, valueList)) {
        // The threshold is sent, not the raw value: 37 against 0, 10, 50 is reported as 10.
        firebaseAnalyticsHandler.SetUserProperty(propertyLabel, std::to_string(*chosen));
    }
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, const std::string& value) {
    if (Active()) {
        firebaseAnalyticsHandler.SetUserProperty(propertyLabel, value);
    }
}

void AnalyticManager::OnApplicationPause(bool paused) {
    if (Active()) {
        // The Facebook handler ignores true and activates the app on false, that is, on the return
        // from a pause.
        facebookAnalyticsHandler.OnApplicationPause(paused);
    }
}

} // namespace Vesperline::TransportLayer::Production
