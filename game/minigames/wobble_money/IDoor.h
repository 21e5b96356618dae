#pragma once

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// A door of the maze; money or a key unlocks it.
class IDoor {
public:
    virtual ~IDoor() = default;
    virtual void Unlock() = 0;
    virtual bool IsUnlocked() const = 0;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
