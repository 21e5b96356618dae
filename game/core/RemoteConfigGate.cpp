/*
 * Keeps one replaceable start function for the whole program and runs it on request. SetStarter
 * has to come before InitializeRemoteConfig, which otherwise does nothing.
 */
#include "game/core/RemoteConfigGate.h"

#include <utility>

namespace Managers {
namespace {

RemoteConfigGate::Starter& Installed() {
    static RemoteConfigGate::Starter starter;
    return starter;
}

} // namespace

void RemoteConfigGate::InitializeRemoteConfig() {
    // Calling an empty std::function would throw, hence the test.
    if (Installed()) {
        Installed()();
    }
}

void RemoteConfigGate::SetStarter(Starter starter) { Installed() = std::move(starter); }

void RemoteConfigGate::Reset() {
    Installed() = nullptr;
    FetchingCompleted.Clear();
}

} // namespace Managers
