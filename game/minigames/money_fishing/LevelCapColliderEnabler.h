#pragma once

#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::MoneyFishing {

class MagneticDecksBehaviour;

// Called by the level's animation events: 1 opens its banknote to the
// hook (catch area on, catching allowed), anything else closes it.
class LevelCapColliderEnabler : public Engine::Component {
public:
    void SetDeck(MagneticDecksBehaviour* deck) { _deck = deck; }
    void SetCollider(int value);

private:
    MagneticDecksBehaviour* _deck = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
