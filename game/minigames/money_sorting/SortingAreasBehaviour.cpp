/*
 * Shows one of five piles at a place on the table and tweens the whole place between a resting and
 * a raised height. Both heights come from the position found in Awake, and the later checks
 * measure the current height against them. A lift starts only from rest and a landing only from
 * the raised height, so repeated calls during a move change nothing.
 */
#include "game/minigames/money_sorting/SortingAreasBehaviour.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/money_sorting/SortingMoneyStackBehaviour.h"

#include <cmath>

namespace SortingMoneyMiniGame {

void SortingAreasBehaviour::SetStacks(const std::array<SortingMoneyStackBehaviour*, 5>& stacks) {
    _price50Stack = stacks[0];
    _price100Stack = stacks[1];
    _price200Stack = stacks[2];
    _price500Stack = stacks[3];
    _price1000Stack = stacks[4];
}

void SortingAreasBehaviour::Awake() {
    _initialPosition = GetTransform().Position();
    _raisedPosition = _initialPosition + Engine::Vec3(0.0f, RAISED_Y_OFFSET, 0.0f);
}

void SortingAreasBehaviour::OnDestroy() {
    if (_move != 0) {
        Ctx().Tweens().Cancel(_move);
        _move = 0;
    }
}

void SortingAreasBehaviour::SetStackObject(PriceTypes price) {
    SortingMoneyStackBehaviour* chosen = nullptr;
    // If two piles share the price, the later one in this list is shown.
    for (SortingMoneyStackBehaviour* stack :
         {_price50Stack, _price100Stack, _price200Stack, _price500Stack, _price1000Stack}) {
        if (stack == nullptr) {
            continue;
        }
        stack->Owner().SetActive(false);
        if (stack->AreaType() == price) {
            chosen = stack;
        }
    }
    if (chosen != nullptr) {
        chosen->Owner().SetActive(true);
        _stack = chosen;
    }
}

// The id stays set after a tween ends, so the scheduler is asked whether it still runs.
bool SortingAreasBehaviour::IsMoving() const { return _move != 0 && Ctx().Tweens().IsTweening(_move); }

bool SortingAreasBehaviour::IsRaised() const {
    return std::abs(GetTransform().Position().y - _raisedPosition.y) < HeightTolerance;
}

void SortingAreasBehaviour::RaiseStack() {
    // With a rest height of 1.0, a place standing still at 1.2 is neither at rest nor raised, and
    // both calls leave it there.
    if (IsMoving() || std::abs(GetTransform().Position().y - _initialPosition.y) >= HeightTolerance) {
        return;
    }
    MoveTo(_raisedPosition);
}

void SortingAreasBehaviour::LandStack() {
    if (IsMoving() || !IsRaised()) {
        return;
    }
    MoveTo(_initialPosition);
}

void SortingAreasBehaviour::MoveTo(const Engine::Vec3& target) {
    _move = Ctx().Tweens().Move(Owner(), target, MoveDuration).Id();
}

} // namespace SortingMoneyMiniGame
