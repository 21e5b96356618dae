/*
 * Works through a pile of notes from the last one down to the first: an index marks the current
 * top, and each note it reaches is made active.
 */
#include "game/minigames/automat_shopping/AutomatStackBehaviour.h"

#include "game/minigames/automat_shopping/AutomatMoneyBehaviour.h"

namespace GameMechBehaviours::GameItems {

void AutomatStackBehaviour::SetMoneyTypes(PriceType price, Side side) {
    for (AutomatMoneyBehaviour* note : _moneyBehaviours) {
        note->SetData(price, side);
    }
    // An empty pile gives -1 here, which TopMostMoney answers with nullptr.
    _topMostMoneyIndex = static_cast<int>(_moneyBehaviours.size()) - 1;
    if (AutomatMoneyBehaviour* top = TopMostMoney()) {
        top->SetControllerActive();
    }
}

void AutomatStackBehaviour::UpdateTopMostMoney() {
    if (_topMostMoneyIndex < 0) {
        return;
    }
    // Stepping from 0 to -1 marks the pile as used up.
    --_topMostMoneyIndex;
    if (AutomatMoneyBehaviour* top = TopMostMoney()) {
        top->SetControllerActive();
    }
}

AutomatMoneyBehaviour* AutomatStackBehaviour::TopMostMoney() const {
    if (_topMostMoneyIndex < 0 || _topMostMoneyIndex >= static_cast<int>(_moneyBehaviours.size())) {
        return nullptr;
    }
    return _moneyBehaviours[static_cast<std::size_t>(_topMostMoneyIndex)];
}

} // namespace GameMechBehaviours::GameItems
