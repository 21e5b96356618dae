#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Haptics {
class LocalHaptics;
}

namespace App {

// Owns the local haptics of this build and links the game's static
// entry points to this context. Created first in the scene; on destroy it
// unlinks them all, so a second run in the same process starts clean.
class GameRuntime : public Engine::Component {
public:
    GameRuntime();
    ~GameRuntime() override;

    Haptics::LocalHaptics& Haptics() { return *_haptics; }

    // Links VibrationManager, the hooks' trace and the static events; called
    // once the component is attached.
    void Link();

    static void UnlinkAll();

private:
    std::unique_ptr<Haptics::LocalHaptics> _haptics;
};

} // namespace App
