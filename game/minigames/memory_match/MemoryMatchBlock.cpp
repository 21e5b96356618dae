/*
 * Turns a tap on a block into a request to the controller and plays the block's lid clips. A tap
 * goes out through OnPointerDown and comes back as BlockOpen, which either opens the block or, if
 * it is already open, puts it back. The block keeps no open flag of its own: the controller's
 * lists hold that state, and the collider's enabled flag doubles as the input lock.
 */
#include "game/minigames/memory_match/MemoryMatchBlock.h"

#include "engine/physics/Collider.h"
#include "engine/animation/Animator.h"
#include "game/minigames/memory_match/MemoryMatchController.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

void MemoryMatchBlock::OnPointerDown(const Engine::PointerEvent&) {
    if (_controller != nullptr && IsInputActive()) {
        _controller->OnBlockTapped(*this);
    }
}

void MemoryMatchBlock::BlockOpen() {
    if (_controller == nullptr) {
        return;
    }
    // A second tap on an open block closes it, so the same block can't enter the opened list twice
    // and be matched with itself.
    if (_controller->IsOpen(*this)) {
        CloseAnimation();
        ClearBlockFromOpenedList();
        return;
    }
    PickingAnimation();
    _controller->OpenBlock(*this);
}

void MemoryMatchBlock::SetActiveInput(bool on) {
    if (_links.BoxCollider != nullptr) {
        _links.BoxCollider->SetEnabled(on);
    }
}

bool MemoryMatchBlock::IsInputActive() const { return _links.BoxCollider != nullptr && _links.BoxCollider->Enabled(); }

void MemoryMatchBlock::ClearBlockFromOpenedList() {
    if (_controller != nullptr) {
        _controller->RemoveFromOpened(*this);
    }
}

void MemoryMatchBlock::ClearBlockFromRemainList() {
    if (_controller != nullptr) {
        _controller->RemoveFromRemain(*this);
    }
}

void MemoryMatchBlock::ShowAnimation() {
    if (_links.BlockAnimator != nullptr) {
        _links.BlockAnimator->SetTrigger("Show");
    }
}

void MemoryMatchBlock::PickingAnimation() {
    if (_links.BlockAnimator != nullptr) {
        _links.BlockAnimator->SetTrigger("Picking");
    }
}

void MemoryMatchBlock::CloseAnimation() {
    if (_links.BlockAnimator != nullptr) {
        _links.BlockAnimator->SetTrigger("PuttingBack");
    }
}

void MemoryMatchBlock::NotMatchAnimation() {
    if (_links.BlockAnimator != nullptr) {
        _links.BlockAnimator->SetTrigger("NotMatch");
    }
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
