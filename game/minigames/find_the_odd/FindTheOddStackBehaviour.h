#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/find_the_odd/FindTheOddLevel.h"

#include <vector>

namespace Engine {
class Material;
}

namespace GameMechBehaviours::MiniGames::FindTheOdd {

class FindTheOddMoneyBehaviour;

// One layer object: its note slots, of which a level's layer uses the first
// few, and the counterfeit among them.
class FindTheOddStackBehaviour : public Engine::Component {
public:
    // Editor link: the layer's notes, in order. Not owned.
    std::vector<FindTheOddMoneyBehaviour*> moneysList;

    // differentMoney is the 1-based position of the counterfeit; noteCount
    // how many slots the layer uses (the rest hide).
    void SetMoneysOnStack(int differentMoney, int noteCount, LayerColorTypes color, const Engine::Material* oddMaterial,
                          const Engine::Material* normalMaterial);
    void WarnOddMoneyOnStack();
    // Sends every genuine note to the money stack; returns how many went.
    int SendDeckAllMoneysOnLayer();
    void PufAllMoneysOnLayer();
    // Only the current layer takes taps, so a note of a layer below can
    // never be picked through a gap.
    void SetInputActive(bool active);

    FindTheOddMoneyBehaviour* OddMoney() const { return _oddMoney; }

private:
    FindTheOddMoneyBehaviour* _oddMoney = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
