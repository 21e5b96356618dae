#pragma once

#include "engine/events/Event.h"

#include <functional>

namespace Managers {

// Start-up's link to remote configuration: the completion signal
// (RCManager.FetchingCompleted, raised once a configuration was applied or
// the fetch gave up) and the call that starts the client (the service
// root's InitializeRemoteConfig). When the remote-config client joins, it
// raises its FetchingCompleted through here (or this event becomes its
// own) and installs its start as the starter.
class RemoteConfigGate {
public:
    using Starter = std::function<void()>;

    RemoteConfigGate() = delete;

    static inline Engine::Event<bool> FetchingCompleted;

    // Runs the installed starter; with none, nothing starts and the game waits.
    static void InitializeRemoteConfig();
    static void SetStarter(Starter starter);
    static void Reset();
};

} // namespace Managers
