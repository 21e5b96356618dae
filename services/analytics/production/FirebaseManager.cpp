/*
 * Starts Firebase and announces the outcome to its listeners. Bind must supply the back end and
 * the queue before Initialize. The state then moves from None to Initializing and, when the
 * dependency check answers, to Initialized or InitializeError. It is static and shared by all
 * users, and Reset takes it back to None.
 */
#include "services/analytics/production/FirebaseManager.h"

#include "engine/log/Log.h"
#include "sdk/analytics/AnalyticsBackend.h"

#include <fmt/format.h>

namespace Vesperline::TransportLayer::Production {

void FirebaseManager::Bind(Sdk::AnalyticsBackend* backend, Engine::MainThreadQueue* mainThread, Engine::Log* log) {
    _backend = backend;
    _mainThread = mainThread;
    _log = log;
}

void FirebaseManager::Reset() {
    OnInitializeFinish.Clear();
    initializeStatus = FirebaseInitializeStatus::None;
    _backend = nullptr;
    _mainThread = nullptr;
    _log = nullptr;
}

void FirebaseManager::Initialize() {
    // A call before Bind leaves the status at None, so it can be repeated afterwards. A finished
    // start, failed or not, is not run again until Reset.
    if (initializeStatus != FirebaseInitializeStatus::None || _backend == nullptr || _mainThread == nullptr) {
        return;
    }
    // Set before the check starts, so that a second call meanwhile returns above and an answer
    // that comes at once is not overwritten.
    initializeStatus = FirebaseInitializeStatus::Initializing;
    _backend->CheckDependencies(*_mainThread, [](bool available) {
        if (available) {
            if (_backend != nullptr) {
                _backend->Initialize();
            }
            initializeStatus = FirebaseInitializeStatus::Initialized;
        } else {
            if (_log != nullptr) {
                _log->Warning(fmt::format("FirebaseManager -> Could not resolve all Firebase dependencies: {}", "Unavailable"));
            }
            initializeStatus = FirebaseInitializeStatus::InitializeError;
        }
        // The status is stored first, so a listener that reads Status() sees the same value it is
        // handed.
        OnInitializeFinish.Raise(initializeStatus);
    });
}

} // namespace Vesperline::TransportLayer::Production
