#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/minigames/money_sorting/MoneySortingTypes.h"

#include <array>

namespace SortingMoneyMiniGame {

class SortingMoneyStackBehaviour;

// One pile place on the table (left, middle or right). It shows the pile of
// the level's denomination and lifts it while a dragged note hovers near.
class SortingAreasBehaviour : public Engine::Component {
public:
    static constexpr float RAISED_Y_OFFSET = 0.4f;
    static constexpr float MoveDuration = 0.13f;
    // How near the resting or raised height counts as being there.
    static constexpr float HeightTolerance = 0.01f;

    // The five pile objects, in the order 50, 100, 200, 500, 1000.
    void SetStacks(const std::array<SortingMoneyStackBehaviour*, 5>& stacks);

    // Hides every pile object and shows the one of that price, which becomes
    // Stack. A price with no pile object leaves all hidden and Stack as it was.
    void SetStackObject(PriceTypes price);
    SortingMoneyStackBehaviour* Stack() const { return _stack; }

    void RaiseStack();
    void LandStack();
    bool IsRaised() const;
    bool IsMoving() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MoveTo(const Engine::Vec3& target);

    SortingMoneyStackBehaviour* _price50Stack = nullptr;
    SortingMoneyStackBehaviour* _price100Stack = nullptr;
    SortingMoneyStackBehaviour* _price200Stack = nullptr;
    SortingMoneyStackBehaviour* _price500Stack = nullptr;
    SortingMoneyStackBehaviour* _price1000Stack = nullptr;
    Engine::Vec3 _initialPosition{0.0f};
    Engine::Vec3 _raisedPosition{0.0f};
    SortingMoneyStackBehaviour* _stack = nullptr;
    Engine::TweenId _move = 0;
};

} // namespace SortingMoneyMiniGame
