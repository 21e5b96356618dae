/*
 * Answers lookups from the one current field, or with nullptr when there is none.
 */
#include "game/minigames/framework/FieldInPlay.h"

namespace Utilities {

FieldInPlay::~FieldInPlay() {
    // If another field has entered since, it stays current when this older one goes.
    if (_current == this) {
        _current = nullptr;
    }
}

Engine::Camera* FieldInPlay::GameFieldCamera() { return _current != nullptr ? _current->Parts().GameFieldCamera : nullptr; }

GameMechBehaviours::Environment::ShredderBehaviour* FieldInPlay::Shredder() {
    return _current != nullptr ? _current->Parts().Shredder : nullptr;
}

GameMechBehaviours::Environment::MoneyStackBehaviour* FieldInPlay::MoneyStack() {
    return _current != nullptr ? _current->Parts().MoneyStack : nullptr;
}

} // namespace Utilities
