#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/money_sorting/MoneySortingTypes.h"


namespace Engine {
class Animator;
}
namespace SortingMoneyMiniGame {

// The pile of one denomination. A pile place holds one of these for each of
// the five denominations and shows the one its level asks for.
class SortingMoneyStackBehaviour : public Engine::Component {
public:
    struct Links {
        Engine::Animator* Animator = nullptr;
        // Where a note lands; its rotation is the note's final rotation.
        Engine::GameObject* AnimationStartPoint = nullptr;
        PriceTypes AreaType = PriceTypes::Price_100;
    };
    void SetLinks(const Links& links);

    Engine::GameObject* AnimationStartPoint() const { return _animationStartPoint; }
    PriceTypes AreaType() const { return _areaType; }
    // Notes landed on this pile since the level began.
    int AddedCount() const { return _addedCount; }

    // A note is on its way here: the pile plays its "AddMoney" clip.
    void AddMoney();

private:
    Engine::Animator* _animator = nullptr;
    Engine::GameObject* _animationStartPoint = nullptr;
    PriceTypes _areaType = PriceTypes::Price_100;
    int _addedCount = 0;
};

} // namespace SortingMoneyMiniGame
