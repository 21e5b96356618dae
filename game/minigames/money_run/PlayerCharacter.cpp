/*
 * Moves the runner forward each frame, shifts it sideways by drags and sorts its trigger contacts
 * into picks, a death or a win. A picked item enters pickedObjects at once, while a PickRoutine
 * places it on the stack later, one at a time through _reOrderFinished. A shredder sets isDead,
 * which shuts out steering and further contacts while DieRoutine puts the money back and then
 * calls the controller. This class sets isDead but never clears it, so whoever starts the next run
 * has to.
 */
#include "game/minigames/money_run/PlayerCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/money_run/FinishTrigger.h"
#include "game/minigames/money_run/MoneyRunLevels.h"
#include "game/minigames/money_run/MoneyRunMiniGameController.h"
#include "game/minigames/money_run/ObjectToPickTrigger.h"
#include "game/minigames/money_run/ShredderTrigger.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames::MoneyRun {

void PlayerCharacter::RunCharacter() {
    if (characterAnimator != nullptr) {
        // A stop asked for while already standing would otherwise wait, and
        // end the run as soon as it starts.
        characterAnimator->ResetTrigger("Stop");
        characterAnimator->SetTrigger("Walk");
    }
    speed = defaultSpeed;
}

void PlayerCharacter::StopCharacter() {
    if (characterAnimator != nullptr) {
        // A Walk trigger not yet used up could otherwise set the runner walking again after the
        // stop.
        characterAnimator->ResetTrigger("Walk");
        characterAnimator->SetTrigger("Stop");
    }
    speed = 0.0f;
}

void PlayerCharacter::MoveCharacter(float deltaX) {
    if (isDead) {
        return;
    }
    // A pixel delta is already a distance; scaling it by the frame time
    // would make steering depend on the frame rate.
    const float screenWidth = static_cast<float>(std::max(1, Ctx().ScreenWidth()));
    // The drag becomes a share of the screen width: 270 pixels on a 1080 pixel screen give 8 * 270
    // / 1080 = 2 units.
    _xTranslation = directionSpeed * deltaX / screenWidth;
    Engine::Vec3 position = GetTransform().Position();
    // The border holds on both sides: from x 1.5 a move of 2 units would give 3.5 and ends at 2.5.
    position.x = std::clamp(position.x + _xTranslation, -xClampBorder, xClampBorder);
    GetTransform().SetPosition(position);
}

// Undoes the hiding of the model by DieRoutine; speed and isDead stay as they are.
void PlayerCharacter::ReturnToStartPos() {
    GetTransform().SetPosition(startPos);
    if (characterModel != nullptr) {
        characterModel->SetActive(true);
    }
}

void PlayerCharacter::Update() {
    if (speed > 0.0f) {
        // Speed is in units per second, so at 6 and a frame of 1/60 s the runner advances 0.1
        // units.
        GetTransform().SetPosition(GetTransform().Position() +
                                   GetTransform().Forward() * (Ctx().GetTime().DeltaTime() * speed));
    }
}

void PlayerCharacter::OnTriggerEnter(Engine::Collider& other) {
    if (isDead || controller == nullptr || controller->IsWon()) {
        // Nothing is picked or hit while dead: a pick then would be cleared
        // with the stack and lost from the track.
        return;
    }
    Engine::GameObject& object = other.Owner();
    if (auto* item = object.GetComponent<ObjectToPickTrigger>()) {
        // An item already in the stack is skipped, so it scores once and holds one slot.
        if (std::find(pickedObjects.begin(), pickedObjects.end(), item) != pickedObjects.end()) {
            return;
        }
        // The contact may come before the item's own Start; recording has to happen before
        // PickRoutine changes its parent and position, or a death would return it to the stack.
        item->Record();
        item->SetPickable(false);
        Managers::VibrationManager::Vibrate(Haptics::HapticTypes::MediumImpact, false);
        controller->GetScore();
        // The item is listed before its routine starts, because PickRoutine finds its slot by
        // searching this list.
        pickedObjects.push_back(item);
        StartRoutine(PickRoutine(item));
    } else if (object.GetComponent<ShredderTrigger>() != nullptr) {
        // Set before the routine starts, so further contacts are ignored and picks still waiting
        // for their turn do not join the stack.
        isDead = true;
        StartRoutine(DieRoutine());
    } else if (object.GetComponent<FinishTrigger>() != nullptr) {
        controller->Win();
    }
}

Engine::Routine PlayerCharacter::PickRoutine(ObjectToPickTrigger* item) {
    // Several picks can wait here together; the one that goes on lowers the flag, which makes the
    // others wait for it.
    co_await Engine::Wait::Until{[this] { return _reOrderFinished; }};
    _reOrderFinished = false;
    const auto slot = std::find(pickedObjects.begin(), pickedObjects.end(), item);
    // The runner may have died, or the list been cleared, during the wait; the item is then left
    // where DieRoutine put it.
    if (!isDead && slot != pickedObjects.end() && pickedObjectsStartTrans != nullptr) {
        // Slots count from 1, so the third item sits at 0.12 * 3 = 0.36 above the stack's origin,
        // whichever routine finishes first.
        const float k = static_cast<float>(slot - pickedObjects.begin() + 1);
        item->Owner().SetParent(pickedObjectsStartTrans, false);
        item->GetTransform().SetLocalPosition(pickedObjectSize * k);
        item->GetTransform().SetLocalEulerAngles(Engine::Vec3(0.0f));
    }
    // Raised even when the item was not placed, or every later pick would wait for ever.
    _reOrderFinished = true;
}

Engine::Routine PlayerCharacter::DieRoutine() {
    Ctx().Trace().Write("MoneyRunDied", {{"picked", static_cast<int>(pickedObjects.size())}});
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Failure, false);
    // Each item goes back under its recorded parent first and gets its position after that, so the
    // change of parent cannot shift it. It stays hidden until the death delay is over.
    for (ObjectToPickTrigger* item : pickedObjects) {
        item->Owner().SetParent(item->parentTransform, false);
        item->GetTransform().SetPosition(item->startPos);
        item->Owner().SetActive(false);
        item->SetPickable(true);
    }
    StopCharacter();
    if (dieParticle != nullptr) {
        dieParticle->SetActive(true);
        // A burst from an earlier death has played out; it starts again.
        if (auto* burst = dieParticle->GetComponent<Engine::ParticleEmitter>()) {
            burst->Clear();
            burst->Play();
        }
    }
    if (characterModel != nullptr) {
        characterModel->SetActive(false);
    }
    co_await Engine::Wait::Seconds{DeathDelay};
    if (dieParticle != nullptr) {
        dieParticle->SetActive(false);
    }
    for (ObjectToPickTrigger* item : pickedObjects) {
        item->Owner().SetActive(true);
    }
    // Emptied before the controller is told, so a new run starts with no stack and the same items
    // can be picked again.
    pickedObjects.clear();
    if (controller != nullptr) {
        controller->SecondChange();
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
