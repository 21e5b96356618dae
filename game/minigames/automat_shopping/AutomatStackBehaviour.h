#pragma once

#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"
#include "engine/scene/Component.h"

#include <vector>

namespace GameMechBehaviours::GameItems {

class AutomatMoneyBehaviour;

// A pile of notes of one value; only its top note can be taken, and the
// next one is uncovered after the top has gone into the machine.
class AutomatStackBehaviour : public Engine::Component {
public:
    using PriceType = AutomatShoppingMiniGame::AutomatPriceTypes;
    using Side = AutomatShoppingMiniGame::Side;

    // Editor links, bottom note first.
    void SetMoneyBehaviours(std::vector<AutomatMoneyBehaviour*> notes) { _moneyBehaviours = std::move(notes); }

    void SetMoneyTypes(PriceType price, Side side);
    void UpdateTopMostMoney();

    // The note that can be taken now, or nullptr when the pile is used up.
    AutomatMoneyBehaviour* TopMostMoney() const;
    // The notes still on the pile, the top one included.
    int NotesLeft() const { return _topMostMoneyIndex < 0 ? 0 : _topMostMoneyIndex + 1; }
    const std::vector<AutomatMoneyBehaviour*>& MoneyBehaviours() const { return _moneyBehaviours; }

private:
    std::vector<AutomatMoneyBehaviour*> _moneyBehaviours;
    int _topMostMoneyIndex = -1;
};

} // namespace GameMechBehaviours::GameItems
