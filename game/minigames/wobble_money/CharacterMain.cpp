/*
 * Drives the character's animator from the speed of its body and, on Collect, plays a cheer and
 * later swaps the suitcase for the full one.
 */
#include "game/minigames/wobble_money/CharacterMain.h"

#include "engine/app/Context.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

void CharacterMain::Walk() {
    if (_links.characterAnimator == nullptr || _links.characterRigidbdoy == nullptr) {
        return;
    }
    const Engine::Vec3 velocity = _links.characterRigidbdoy->Velocity();
    // The vertical part of the velocity counts too, so a falling body also walks.
    _links.characterAnimator->SetBool("Walking", glm::length(velocity) > WalkingSpeed);
}

void CharacterMain::Collect() {
    if (_links.characterAnimator != nullptr) {
        _links.characterAnimator->SetTrigger("Cheering");
    }
    // Copies of the pointers let the delayed call work without reading this component; either
    // suitcase may be unset.
    Engine::GameObject* suitcase = _links.suitcase;
    Engine::GameObject* full = _links.suitcaseFull;
    Ctx().Tweens().DelayedCall(Owner(), SuitcaseSwapDelay, [suitcase, full] {
        if (suitcase != nullptr) {
            suitcase->SetActive(false);
        }
        if (full != nullptr) {
            full->SetActive(true);
        }
    });
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
