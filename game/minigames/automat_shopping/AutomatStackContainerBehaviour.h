/*
 * Keeps the links to the four piles of one place and remembers which of them the last price
 * selected. SetLinks fills the links, SetStackObject picks from them, and UpdateTopMostMoney acts
 * on that pick.
 */
#pragma once

#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"
#include "engine/scene/Component.h"

namespace GameMechBehaviours::GameItems {

class AutomatStackBehaviour;

// One pile place in front of the machine, holding a pile of each value;
// a level shows the one of its price.
class AutomatStackContainerBehaviour : public Engine::Component {
public:
    using PriceType = AutomatShoppingMiniGame::AutomatPriceTypes;
    using Side = AutomatShoppingMiniGame::Side;

    // A pile may stay null; asking for its price then logs an error and leaves no active pile.
    struct Links {
        AutomatStackBehaviour* Price10Stack = nullptr;
        AutomatStackBehaviour* Price20Stack = nullptr;
        AutomatStackBehaviour* Price50Stack = nullptr;
        AutomatStackBehaviour* Price100Stack = nullptr;
        Side PlaceSide = Side::Left;
    };
    void SetLinks(const Links& links);

    // Asking for the same price again starts its pile from the top note once more.
    void SetStackObject(PriceType price);
    void UpdateTopMostMoney();

    PriceType GetPriceType() const { return _priceType; }
    Side GetSide() const { return _side; }
    // Null until a price has found its pile.
    AutomatStackBehaviour* ActiveStack() const { return _activeStack; }

private:
    AutomatStackBehaviour* _price10Stack = nullptr;
    AutomatStackBehaviour* _price20Stack = nullptr;
    AutomatStackBehaviour* _price50Stack = nullptr;
    AutomatStackBehaviour* _price100Stack = nullptr;
    PriceType _priceType = PriceType::Price_10;
    AutomatStackBehaviour* _activeStack = nullptr;
    Side _side = Side::Left;
};

} // namespace GameMechBehaviours::GameItems
