/*
 * Fills a bundle slot by slot and finishes it once the last slot is taken. PlaceMoney claims a
 * slot at once and then tweens the note into it, so the count runs ahead of what is seen on
 * screen. The note that completes the bundle raises Filled before its flight, but the band waits
 * until it has landed. From there control goes through the animation event detector to
 * OnBandEvent, which slides the bundle aside.
 */
#include "game/minigames/money_slicing/MoneyTrioBehaviour.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/AnimatorSeam.h"
#include "game/minigames/money_slicing/MoneyBehaviour.h"

namespace GameMechBehaviours::MiniGames::MoneySlicing {

void MoneyTrioBehaviour::PlaceMoney(MoneyBehaviour& money, const std::function<void()>& /*onComplete*/) {
    // Raised before the capacity check, so a note that finds the bundle full still counts for the
    // listeners.
    MoneyPlaced.Raise();
    if (IsFull()) {
        // The belt keeps enough bundles; a note past them is scored and put away.
        Ctx().GetLog().Error("MoneyTrioBehaviour: the bundle is full");
        money.Owner().SetActive(false);
        GetScene().Destroy(money.Owner());
        return;
    }
    Engine::GameObject* slot = _links.MoneyParents[static_cast<std::size_t>(_currentMoneyCount)];
    // The slot is claimed before the flight, so a note placed within the next 0.6 s gets the
    // following one. With three slots, the third note takes index 2, the count becomes 3 and full
    // turns true.
    ++_currentMoneyCount;
    const bool full = IsFull();
    money.DisableColliders();
    money.Owner().SetParent(slot, true);
    // Listeners can move on to the next bundle now, while this note is still in the air.
    if (full) {
        Filled.Raise();
    }
    auto& tweens = Ctx().Tweens();
    Engine::GameObject& note = money.Owner();
    tweens.MoveLocalAxis(note, Engine::TweenScheduler::Axis::X, 0.0f, FlyDuration);
    tweens.MoveLocalAxis(note, Engine::TweenScheduler::Axis::Z, 0.0f, FlyDuration);
    tweens.RotateLocal(note, Engine::Vec3(0.0f), FlyDuration);
    // Y runs 0.01 s longer than the other tweens, so its callback comes after they have ended. The
    // handle yields null if the note was destroyed in flight.
    tweens.MoveLocalAxis(note, Engine::TweenScheduler::Axis::Y, 0.0f, FlyDuration + 0.01f)
        .SetEase(Engine::Ease::InBack)
        .SetOnComplete([this, handle = note.GetHandle(), full] {
            if (Engine::GameObject* placed = handle.Get()) {
                placed->GetTransform().SetLocalPosition(Engine::Vec3(0.0f));
            }
            if (full) {
                PlayBand();
            }
        })
        .SetOwner(Owner());
}

void MoneyTrioBehaviour::PlayBand() {
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, false);
    if (_links.AnimEventTriggerDetector != nullptr) {
        // Subscribed before the trigger is set, so the event finds its listener.
        _subscriptions.push_back(
            _links.AnimEventTriggerDetector->AnimEventOccuredNonParam.Subscribe([this] { OnBandEvent(); }));
    }
    if (_links.Animator != nullptr) {
        _links.Animator->SetTrigger("Band");
    }
    // The "Band" clip: the band pops on, then the clip's event.
    if (_links.Band != nullptr) {
        _links.Band->SetActive(true);
        const Engine::Vec3 size = _links.Band->GetTransform().LocalScale();
        // The full size is read first and is the tween's target: a band of scale 1 starts at 0.2
        // and grows back to 1.
        _links.Band->GetTransform().SetLocalScale(size * 0.2f);
        Ctx().Tweens().Scale(*_links.Band, size, 0.3f).SetEase(Engine::Ease::OutBack).SetOnComplete([this] {
            if (_links.AnimEventTriggerDetector != nullptr) {
                _links.AnimEventTriggerDetector->OnAnimEvent();
            }
        });
    } else if (_links.AnimEventTriggerDetector != nullptr) {
        _links.AnimEventTriggerDetector->OnAnimEvent();
    }
}

void MoneyTrioBehaviour::OnBandEvent() {
    // Makes the slide one-shot: later events from the detector no longer reach this bundle.
    _subscriptions.clear();
    if (_links.Direction == MovementDirection::Stay) {
        return;
    }
    const bool left = _links.Direction == MovementDirection::Left;
    if (_links.Animator != nullptr) {
        _links.Animator->SetTrigger(left ? "Left" : "Right");
    }
    // The side clip: the bundle slides a little that way.
    const float x = GetTransform().LocalPosition().x + (left ? -0.4f : 0.4f);
    Ctx().Tweens().MoveLocalAxis(Owner(), Engine::TweenScheduler::Axis::X, x, 0.3f).SetEase(Engine::Ease::OutQuad);
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
