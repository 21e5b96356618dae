/*
 * Turns the character's walk into the bundle into a pickup: sound and haptics, the bundle's
 * animation, the calls to the character and the controller, then the doors. The box collider's
 * enabled flag is the only record that the bundle was taken.
 */
#include "game/minigames/wobble_money/MoneyTrigger.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/wobble_money/CharacterMain.h"
#include "game/minigames/wobble_money/IDoor.h"
#include "engine/animation/Animator.h"
#include "game/minigames/wobble_money/WobbleMoneyMinigameController.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// A missing collider counts as collected, so a bundle without that link can't be picked up and the
// handler below may use the pointer unchecked.
bool MoneyTrigger::IsCollected() const { return _links.boxCollider == nullptr || !_links.boxCollider->Enabled(); }

void MoneyTrigger::OnTriggerEnter(Engine::Collider& other) {
    // Only the character packs money: a swinging door leaf brushing the
    // bundle must not.
    CharacterMain* character = other.Owner().GetComponentInParent<CharacterMain>();
    if (character == nullptr || IsCollected()) {
        return;
    }
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Coin);
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, false);
    if (_links.moneyAnimator != nullptr) {
        _links.moneyAnimator->SetTrigger("Earn");
    }
    character->Collect();
    _links.boxCollider->SetEnabled(false);
    if (_controller != nullptr) {
        _controller->GetScore();
    }
    // Empty slots in the list are skipped, so one unset link doesn't keep the other doors shut.
    for (IDoor* door : _links.doorToUnlocks) {
        if (door != nullptr) {
            door->Unlock();
        }
    }
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
