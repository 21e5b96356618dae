/*
 * Sends typed events and user properties to Firebase once FirebaseManager reports success.
 * Initialize subscribes to the manager's finish event and also looks at its present status, so it
 * works whether the start is still ahead, running or over. The answer lands in OnInitializeFinish,
 * which sets the flag that the sending methods test. Until then events and properties are dropped,
 * while the latest consent is kept.
 */
#include "services/analytics/production/FirebaseAnalyticsHandler.h"

#include "engine/log/Log.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "services/analytics/production/FirebaseManager.h"

#include <fmt/format.h>

namespace Vesperline::TransportLayer::Production {

void FirebaseAnalyticsHandler::Initialize() {
    // Prevents a second subscription when Initialize is called again. Subscribing comes before the
    // manager is started below, so its answer cannot be missed. The lambda holds this, so the
    // handler must stay at its address while subscribed.
    if (!initCalled) {
        _finishSubscription = FirebaseManager::OnInitializeFinish.Subscribe(
            [this](FirebaseInitializeStatus status) { OnInitializeFinish(static_cast<int>(status)); });
    }
    switch (FirebaseManager::Status()) {
    // A start that is already over raises no further event, so its result is fed in by hand.
    case FirebaseInitializeStatus::Initialized:
    case FirebaseInitializeStatus::InitializeError:
        OnInitializeFinish(static_cast<int>(FirebaseManager::Status()));
        break;
    case FirebaseInitializeStatus::None:
        FirebaseManager::Initialize();
        break;
    // The answer is still to come and arrives through the subscription.
    case FirebaseInitializeStatus::Initializing:
        break;
    }
    initCalled = true;
}

void FirebaseAnalyticsHandler::OnInitializeFinish(int status) {
    _initialized = status == static_cast<int>(FirebaseInitializeStatus::Initialized);
    // Applied once and then cleared. After a failed start the consent stays stored, since no back
    // end is ready to take it.
    if (_initialized && consentStatus) {
        _backend.SetCollectionEnabled(*consentStatus);
        consentStatus.reset();
    }
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& eventName) {
    if (_initialized) {
        _backend.LogEvent(eventName, {});
    }
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& label, const EventParameters* parameters) {
    // A null map is refused here but accepted by the overload with a value, where the value alone
    // makes up the parameters.
    if (parameters == nullptr) {
        _log.Error(
            "FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object> parameters) - parameters can not be null "
            "if you use this method. If parameters will be null, then please use FirebaseAnalyticsHandler.SendEvent(string "
            "eventName).");
        return;
    }
    Send(label, parameters, std::nullopt);
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& label, const EventParameters* parameters, float value) {
    Send(label, parameters, value);
}

// The conversion runs before the readiness check, so a wrong parameter type is logged even while
// Firebase is not up.
void FirebaseAnalyticsHandler::Send(const std::string& label, const EventParameters* parameters, std::optional<float> value) {
    std::vector<Sdk::AnalyticsParameter> typed;
    if (parameters != nullptr) {
        for (const auto& [key, parameter] : *parameters) {
            Sdk::AnalyticsValue converted;
            if (const auto* text = std::get_if<std::string>(&parameter)) converted = *text;
            else if (const auto* f = std::get_if<float>(&parameter)) converted = *f;
            else if (const auto* d = std::get_if<double>(&parameter)) converted = *d;
            else if (const auto* i = std::get_if<int>(&parameter)) converted = static_cast<std::int64_t>(*i);
            else if (const auto* l = std::get_if<std::int64_t>(&parameter)) converted = *l;
            else {
                // One unsupported parameter, such as a bool, gives up the whole event; those
                // already converted are not sent on their own. Whether a value was passed decides
                // which overload the message names.
                _log.Error(value ? fmt::format("FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object> "
                                               "parameters, float value) - Parameter ({}) type must be string, float, double, int, long",
                                               key)
                                 : fmt::format("FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object> "
                                               "parameters) - Parameter ({}) type must be string, float, double, int, long",
                                               key));
                return;
            }
            typed.push_back({key, std::move(converted)});
        }
    }
    if (value) {
        // Added last, under the same name that the production manager uses: level = 3 with a value
        // of 1.5 goes out as level = 3, Value = 1.5.
        typed.push_back({"Value", *value});
    }
    if (_initialized) {
        _backend.LogEvent(label, typed);
    }
}

void FirebaseAnalyticsHandler::SetConsent(bool consent) {
    if (_initialized) {
        _backend.SetCollectionEnabled(consent);
    } else {
        // A later call overwrites an earlier one: true and then false before the start ends leaves
        // false to be applied.
        consentStatus = consent;
    }
}

void FirebaseAnalyticsHandler::SetUserProperty(const std::string& name, const std::string& value) {
    if (_initialized) {
        _backend.SetUserProperty(name, value);
    }
}

} // namespace Vesperline::TransportLayer::Production
