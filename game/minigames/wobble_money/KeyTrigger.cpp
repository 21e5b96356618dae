/*
 * Lets the character pick up a key once: the touch gives sound and vibration, unlocks the linked
 * door, disables the collider and hides the key after a delay.
 */
#include "game/minigames/wobble_money/KeyTrigger.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/wobble_money/CharacterMain.h"
#include "game/minigames/wobble_money/IDoor.h"
#include "engine/animation/Animator.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// The collider's enabled state is the collected flag; a key without a collider counts as collected
// and never unlocks its door.
bool KeyTrigger::IsCollected() const { return _links.keyCollider == nullptr || !_links.keyCollider->Enabled(); }

void KeyTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().GetComponentInParent<CharacterMain>() == nullptr || IsCollected()) {
        return;
    }
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::KeyCollected);
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, false);
    if (_links.keyDoor != nullptr) {
        _links.keyDoor->Unlock();
    }
    // IsCollected has already ruled out null here; disabling the collider makes any later entry
    // return early.
    _links.keyCollider->SetEnabled(false);
    if (_links.keyAnimator != nullptr) {
        _links.keyAnimator->SetTrigger("Collect");
    }
    // The delay leaves the "Collect" animation time to show.
    Engine::GameObject* key = _links.key;
    Ctx().Tweens().DelayedCall(Owner(), HideDelay, [key] {
        if (key != nullptr) {
            key->SetActive(false);
        }
    });
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
