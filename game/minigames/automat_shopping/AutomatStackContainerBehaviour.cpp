/*
 * Shows the pile that fits a price at one pile place and passes later top-note updates on to it.
 * SetLinks has to run before SetStackObject, which takes both the pile and its side from those
 * links.
 */
#include "game/minigames/automat_shopping/AutomatStackContainerBehaviour.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/automat_shopping/AutomatStackBehaviour.h"

namespace GameMechBehaviours::GameItems {

void AutomatStackContainerBehaviour::SetLinks(const Links& links) {
    _price10Stack = links.Price10Stack;
    _price20Stack = links.Price20Stack;
    _price50Stack = links.Price50Stack;
    _price100Stack = links.Price100Stack;
    _side = links.PlaceSide;
}

void AutomatStackContainerBehaviour::SetStackObject(PriceType price) {
    // Hiding all of them first leaves no earlier pile showing when the price changes.
    for (AutomatStackBehaviour* stack : {_price10Stack, _price20Stack, _price50Stack, _price100Stack}) {
        if (stack != nullptr) {
            stack->Owner().SetActive(false);
        }
    }
    AutomatStackBehaviour* chosen = nullptr;
    switch (price) {
    case PriceType::Price_10: chosen = _price10Stack; break;
    case PriceType::Price_20: chosen = _price20Stack; break;
    case PriceType::Price_50: chosen = _price50Stack; break;
    case PriceType::Price_100: chosen = _price100Stack; break;
    }
    // Stored before the null check, so a price without a pile also drops the former pile and
    // UpdateTopMostMoney then does nothing.
    _priceType = price;
    _activeStack = chosen;
    if (chosen == nullptr) {
        Ctx().GetLog().Error("AutomatStackContainerBehaviour: no pile for this price");
        return;
    }
    chosen->Owner().SetActive(true);
    chosen->SetMoneyTypes(price, _side);
}

void AutomatStackContainerBehaviour::UpdateTopMostMoney() {
    if (_activeStack != nullptr) {
        _activeStack->UpdateTopMostMoney();
    }
}

} // namespace GameMechBehaviours::GameItems
