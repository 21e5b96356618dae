#pragma once

namespace Managers {

// The game's static state in one place: the managers' static events, the
// seams' installed handlers and the configuration. Reset when a scene goes
// away, so that a second game in the same process (tests, tools) starts
// clean.
class GameStatics {
public:
    GameStatics() = delete;

    static void ResetAll();
};

} // namespace Managers
