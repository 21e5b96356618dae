/*
 * Keeps a pile's links and, for each note sent to it, counts the note and triggers the squash clip
 * if there is an animator.
 */
#include "game/minigames/money_sorting/SortingMoneyStackBehaviour.h"

#include "engine/animation/Animator.h"

namespace SortingMoneyMiniGame {

void SortingMoneyStackBehaviour::SetLinks(const Links& links) {
    _animator = links.Animator;
    _animationStartPoint = links.AnimationStartPoint;
    _areaType = links.AreaType;
}

void SortingMoneyStackBehaviour::AddMoney() {
    ++_addedCount;
    if (_animator != nullptr) {
        _animator->SetTrigger("AddMoney");
    }
}

} // namespace SortingMoneyMiniGame
