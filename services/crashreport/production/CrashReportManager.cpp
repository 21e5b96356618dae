/*
 * Forwards crash-report calls to the SDK and ties its own ready flag to FirebaseManager.
 * Initialize starts the SDK and subscribes on the first call, then acts on the current Firebase
 * status; the flag is set from that status or later by the finish event.
 */
#include "services/crashreport/production/CrashReportManager.h"

#include "sdk/crash/CrashReporterSdk.h"
#include "services/analytics/production/FirebaseManager.h"

namespace Vesperline::TransportLayer::Production {

bool CrashReportManager::IsCrashReportCollectionEnabled() { return _sdk.IsCollectionEnabled(); }
void CrashReportManager::SetCrashReportCollectionEnabled(bool enabled) { _sdk.SetCollectionEnabled(enabled); }

void CrashReportManager::Initialize() {
    // Starting the SDK and subscribing happen once; a repeated call only goes through the status
    // switch below.
    if (!initCalled) {
        // A crash of the previous run is reported now, then this run is armed.
        if (const auto previous = _sdk.Start()) {
            _sdk.RecordException("previous run: " + *previous);
        }
        // Subscribed before the switch can call FirebaseManager::Initialize, so a finish event
        // raised during that call is not missed.
        _finishSubscription = FirebaseManager::OnInitializeFinish.Subscribe(
            [this](FirebaseInitializeStatus status) { _initialized = status == FirebaseInitializeStatus::Initialized; });
    }
    switch (FirebaseManager::Status()) {
    case FirebaseInitializeStatus::None: FirebaseManager::Initialize(); break;
    // Firebase has already finished, so the result is read from the status instead of waiting for
    // an event.
    case FirebaseInitializeStatus::Initialized:
    case FirebaseInitializeStatus::InitializeError:
        _initialized = FirebaseManager::Status() == FirebaseInitializeStatus::Initialized;
        break;
    // Someone else has started Firebase; the subscription above delivers the outcome.
    case FirebaseInitializeStatus::Initializing: break;
    }
    initCalled = true;
}

void CrashReportManager::Log(const std::string& message) { _sdk.Log(message); }
void CrashReportManager::LogException(const std::exception& exception) { _sdk.RecordException(exception.what()); }
void CrashReportManager::SetCustomKey(const std::string& key, const std::string& value) { _sdk.SetCustomKey(key, value); }
void CrashReportManager::SetUserId(const std::string& identifier) { _sdk.SetUserId(identifier); }

} // namespace Vesperline::TransportLayer::Production
