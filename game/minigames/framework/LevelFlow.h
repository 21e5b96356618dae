#pragma once

#include "engine/events/Event.h"
#include "game/minigames/framework/MiniGameTypes.h"

#include <optional>

namespace Managers {

// The game's level flow as the mini-game framework sees it: the events of a
// level's life and what the loaded level plays. The events live here, so the
// host and the bots subscribe to the very ones the core's level manager
// raises (its LevelDataLoaded and the others are these), whenever they
// subscribe; the loaded level is asked through a port the level manager
// installs when it starts, and until then no level is loaded.
class LevelFlow {
public:
    struct LoadedLevel {
        // The kind a mini-game level plays; none on the game field.
        std::optional<MiniGameTypes> MiniGame;
        int MiniGameLevelIndex = -1;
    };
    using Port = std::optional<LoadedLevel> (*)();

    LevelFlow() = delete;

    static inline Engine::Event<> LevelDataLoaded;
    static inline Engine::Event<> LevelSessionStarted;
    static inline Engine::Event<> LevelRestarted;

    // The level loaded now; none before the first load.
    static std::optional<LoadedLevel> Loaded();
    // A null port forgets the level flow again.
    static void Install(Port port);
};

} // namespace Managers
