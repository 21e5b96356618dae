/*
 * Keeps the one installed port in a function-local static and asks it afresh on each Loaded call.
 */
#include "game/minigames/framework/LevelFlow.h"

namespace Managers {
namespace {

LevelFlow::Port& Installed() {
    static LevelFlow::Port port = nullptr;
    return port;
}

} // namespace

std::optional<LevelFlow::LoadedLevel> LevelFlow::Loaded() {
    return Installed() != nullptr ? Installed()() : std::nullopt;
}

void LevelFlow::Install(Port port) { Installed() = port; }

} // namespace Managers
