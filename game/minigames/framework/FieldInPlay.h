#pragma once

#include "game/minigames/framework/GameFieldParts.h"

namespace Utilities {

// The game field in play, as the framework's notes, tools and bot see it:
// its parts and the note the player plays now. The game's field manager is
// it from its start-up step until it goes; before and after there is none,
// and the lookups answer nullptr.
class FieldInPlay {
public:
    virtual const GameFieldParts& Parts() const = 0;
    // The note the player plays now, or nullptr.
    virtual GameMechBehaviours::GameItems::MoneyBehaviour* ActiveMoney() const = 0;
    // The object the field hangs from, shown for the game-field levels and
    // hidden for the mini-games.
    virtual Engine::GameObject& FieldObject() const = 0;

    static FieldInPlay* Current() { return _current; }
    static Engine::Camera* GameFieldCamera();
    static GameMechBehaviours::Environment::ShredderBehaviour* Shredder();
    static GameMechBehaviours::Environment::MoneyStackBehaviour* MoneyStack();

protected:
    FieldInPlay() = default;
    ~FieldInPlay();
    FieldInPlay(const FieldInPlay&) = delete;
    FieldInPlay& operator=(const FieldInPlay&) = delete;

    // This field is the one in play (until another enters or it goes).
    void Enter() { _current = this; }

private:
    static inline FieldInPlay* _current = nullptr;
};

} // namespace Utilities
