/*
 * Starts the crash SDK, reports a crash left by the previous run, and follows FirebaseManager to
 * learn when reporting is running. That answer comes either from the finish event or from the
 * status read in Initialize, and both lead to SetInitialized, which releases the pending record.
 */
#include "services/crashreport/production/CrashReportManager.h"

#include "engine/log/EventTrace.h"
#include "engine/log/Log.h"
#include "sdk/crash/CrashReporterSdk.h"
#include "services/analytics/production/FirebaseManager.h"

namespace Vesperline::TransportLayer::Production {

bool CrashReportManager::IsCrashReportCollectionEnabled() { return _sdk.IsCollectionEnabled(); }
void CrashReportManager::SetCrashReportCollectionEnabled(bool enabled) { _sdk.SetCollectionEnabled(enabled); }

void CrashReportManager::Initialize() {
    // Runs on the first call only, so a repeated Initialize neither restarts the SDK nor
    // subscribes twice, but it still looks at the status below.
    if (!initCalled) {
        // A crash of the previous run is reported now, then this run is armed.
        if (const auto previous = _sdk.Start()) {
            std::string record = *previous;
            // Trims line ends for the log and trace: "abc\r\n" becomes "abc". The recorded
            // exception keeps the untrimmed text.
            while (!record.empty() && (record.back() == '\n' || record.back() == '\r')) {
                record.pop_back();
            }
            _log.Warning("The previous run ended in a crash (" + record + "); it is reported");
            _trace.Write("PreviousRunCrashed", {{"record", record}});
            _sdk.RecordException("previous run: " + *previous);
            // Must be set before the status switch, which may call SetInitialized within this same
            // call.
            _previousCrashPending = true;
        }
        // Subscribing before Initialize is called below means a finish event raised during that
        // call is not missed.
        _finishSubscription = FirebaseManager::OnInitializeFinish.Subscribe(
            [this](FirebaseInitializeStatus status) { SetInitialized(status == FirebaseInitializeStatus::Initialized); });
    }
    switch (FirebaseManager::Status()) {
    case FirebaseInitializeStatus::None: FirebaseManager::Initialize(); break;
    // Startup has already ended, so the result is taken from the status instead of waiting for the
    // event.
    case FirebaseInitializeStatus::Initialized:
    case FirebaseInitializeStatus::InitializeError:
        SetInitialized(FirebaseManager::Status() == FirebaseInitializeStatus::Initialized);
        break;
    case FirebaseInitializeStatus::Initializing: break;
    }
    initCalled = true;
}

void CrashReportManager::SetInitialized(bool initialized) {
    _initialized = initialized;
    // Reporting runs now, so the previous crash has gone out with it; while
    // it does not, the record waits for the next start.
    if (_initialized && _previousCrashPending) {
        // Cleared so that a second success does not mark the record again; a failed start leaves
        // it pending.
        _previousCrashPending = false;
        _sdk.MarkReported();
        _trace.Write("CrashReported");
    }
}

void CrashReportManager::Log(const std::string& message) { _sdk.Log(message); }
// Only the what() text is passed on, not the exception's type.
void CrashReportManager::LogException(const std::exception& exception) { _sdk.RecordException(exception.what()); }
void CrashReportManager::SetCustomKey(const std::string& key, const std::string& value) { _sdk.SetCustomKey(key, value); }
void CrashReportManager::SetUserId(const std::string& identifier) { _sdk.SetUserId(identifier); }

} // namespace Vesperline::TransportLayer::Production
