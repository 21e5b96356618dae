/*
 * Passes app events to the Facebook back end and reports the app as active at start and on each
 * resume. Readiness is asked of the back end each time, so no second flag can disagree with it.
 * Events sent before it is ready are dropped with a warning, not queued.
 */
#include "services/analytics/production/FacebookAnalyticsHandler.h"

#include "engine/log/Log.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "services/gdpr/IGDPRManager.h"
#include "services/transportlayer/TransportLayer.h"

namespace Vesperline::TransportLayer::Production {

void FacebookAnalyticsHandler::Initialize() {
    if (_backend.IsInitialized()) {
        _backend.ActivateApp();
        return;
    }
    _backend.Initialize();
    // Success is judged by asking the back end again after the call.
    if (!_backend.IsInitialized()) {
        _log.Warning("Failed to Initialize the Facebook SDK");
        return;
    }
    _backend.ActivateApp();
    // Without a consent manager the back end's collection setting is left as it is.
    if (TransportLayer::GDPRManager) {
        _backend.SetAdvertisingIdCollection(TransportLayer::GDPRManager->CanCollectPersonalInfo());
    }
}

bool FacebookAnalyticsHandler::IsReady() const { return _backend.IsInitialized(); }

// Null parameters still send the event, with an empty list.
void FacebookAnalyticsHandler::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                           const EventParameters* parameters) {
    if (!IsReady()) {
        _log.Warning("Facebook Analytics not initialized");
        return;
    }
    std::vector<Sdk::AnalyticsParameter> typed;
    if (parameters != nullptr) {
        for (const auto& [name, parameter] : *parameters) {
            // A structured binding is not captured by every compiler the
            // game is built with (the browser's); a reference is.
            const auto& key = name;
            // Each value keeps its type except two: an int 7 becomes a 64-bit 7, and a bool
            // becomes the text "true" or "false".
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, bool>) typed.push_back({key, std::string(v ? "true" : "false")});
                    else if constexpr (std::is_same_v<T, int>) typed.push_back({key, static_cast<std::int64_t>(v)});
                    else typed.push_back({key, v});
                },
                parameter);
        }
    }
    std::optional<double> value;
    // An absent value stays absent, while 0.0f is passed on as a real 0.0.
    if (valueToSum) {
        value = *valueToSum;
    }
    _backend.LogEvent(eventName, typed, value);
}

// Does nothing before the back end is ready; the value is not kept for later.
void FacebookAnalyticsHandler::SetAdvertiserIdCollection(bool enabled) {
    if (IsReady()) {
        _backend.SetAdvertisingIdCollection(enabled);
    }
}

// Only a resume matters. If an earlier start failed, each resume tries Initialize again, which
// also activates the app on success.
void FacebookAnalyticsHandler::OnApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    if (_backend.IsInitialized()) {
        _backend.ActivateApp();
    } else {
        Initialize();
    }
}

} // namespace Vesperline::TransportLayer::Production
