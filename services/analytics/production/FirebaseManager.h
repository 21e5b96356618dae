#pragma once

#include "engine/events/Event.h"

namespace Engine {
class Log;
class MainThreadQueue;
}
namespace Sdk {
class AnalyticsBackend;
}

namespace Vesperline::TransportLayer::Production {

enum class FirebaseInitializeStatus { None = 0, Initializing = 1, Initialized = 2, InitializeError = 3 };

// Starts the second analytics back end and tells its users (the analytics
// handler and the crash reports) when it is ready. The dependency check is
// asynchronous; its answer is handled on the main thread.
class FirebaseManager {
public:
    FirebaseManager() = delete;

    static void Bind(Sdk::AnalyticsBackend* backend, Engine::MainThreadQueue* mainThread, Engine::Log* log);
    static void Reset();

    static FirebaseInitializeStatus Status() { return initializeStatus; }
    // Only from None.
    static void Initialize();
    static inline Engine::Event<FirebaseInitializeStatus> OnInitializeFinish;
    static inline int LogLevel = 0;

private:
    static inline FirebaseInitializeStatus initializeStatus = FirebaseInitializeStatus::None;
    static inline Sdk::AnalyticsBackend* _backend = nullptr;
    static inline Engine::MainThreadQueue* _mainThread = nullptr;
    static inline Engine::Log* _log = nullptr;
};

} // namespace Vesperline::TransportLayer::Production
