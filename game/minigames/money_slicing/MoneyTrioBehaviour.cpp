/*
 * Collects cut notes into a bundle: PlaceMoney counts a note, hangs it on the next slot and lets
 * tweens fly it there. The note that fills the bundle raises Filled at once, while its landing
 * starts the band, whose closing event starts the slide to the side. The count goes up at
 * take-off, so it includes notes still in the air.
 */
#include "game/minigames/money_slicing/MoneyTrioBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/money_slicing/MoneyBehaviour.h"

namespace GameMechBehaviours::MiniGames::MoneySlicing {

// MoneyPlaced goes out before the check for room, so a surplus note still counts before it is
// destroyed.
void MoneyTrioBehaviour::PlaceMoney(MoneyBehaviour& money, const std::function<void()>& /*onComplete*/) {
    MoneyPlaced.Raise();
    if (IsFull()) {
        // The belt keeps enough bundles; a note past them is scored and put away.
        Ctx().GetLog().Error("MoneyTrioBehaviour: the bundle is full");
        money.Owner().SetActive(false);
        GetScene().Destroy(money.Owner());
        return;
    }
    Engine::GameObject* slot = _links.MoneyParents[static_cast<std::size_t>(_currentMoneyCount)];
    ++_currentMoneyCount;
    const bool full = IsFull();
    money.DisableColliders();
    money.Owner().SetParent(slot, true);
    // Raised before the note lands, so that the belt already turns to the next bundle if another
    // note is cut meanwhile.
    if (full) {
        Filled.Raise();
    }
    auto& tweens = Ctx().Tweens();
    Engine::GameObject& note = money.Owner();
    tweens.MoveLocalAxis(note, Engine::TweenScheduler::Axis::X, 0.0f, FlyDuration);
    tweens.MoveLocalAxis(note, Engine::TweenScheduler::Axis::Z, 0.0f, FlyDuration);
    tweens.RotateLocal(note, Engine::Vec3(0.0f), FlyDuration);
    // Lasts 0.61 s against 0.6 s for the other tweens, so its callback runs when they are done.
    // The note is held by handle because it may be destroyed in flight; the band plays even then.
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
    if (_links.Animator == nullptr || _links.AnimEventTriggerDetector == nullptr) {
        OnBandEvent();
        return;
    }
    // Subscribed before the trigger is set, so the event cannot be missed; OnBandEvent drops the
    // subscription again.
    _subscriptions.push_back(
        _links.AnimEventTriggerDetector->AnimEventOccuredNonParam.Subscribe([this] { OnBandEvent(); }));
    _links.Animator->SetTrigger("Band");
}

void MoneyTrioBehaviour::OnBandEvent() {
    _subscriptions.clear();
    if (_links.Direction == MovementDirection::Stay || _links.Animator == nullptr) {
        return;
    }
    _links.Animator->SetTrigger(_links.Direction == MovementDirection::Left ? "Left" : "Right");
}

std::shared_ptr<const Engine::AnimatorController> MoneyTrioBehaviour::Clips(const Engine::Vec3& at,
                                                                             const Engine::Vec3& bandSize) {
    using Engine::AnimationClip;
    using Engine::AnimationCurve;
    using Engine::Vec4;
    using Utilities::SceneClips;
    auto band = AnimationClip::Make("Band", BandSeconds);
    band->Animate("Band", AnimationClip::Property::Active, AnimationCurve::Constant(Vec4(1.0f)));
    const auto size = [&bandSize](float f) { return Vec4(bandSize.x * f, bandSize.y * f, bandSize.z * f, 0.0f); };
    // A band 0.35 wide starts at 0.07, swells to 0.392 at 0.21 s and settles at 0.35 at 0.3 s.
    band->Animate("Band", AnimationClip::Property::LocalScale,
                  AnimationCurve({{0.0f, size(0.2f)}, {0.7f * BandSeconds, size(1.12f)}, {BandSeconds, size(1.0f)}},
                                 AnimationCurve::Interpolation::Smooth));
    band->AddEvent(1.0f);
    // The target is a fixed place: a bundle at x 2.6 sliding right ends at 3.0.
    const auto slide = [&at](const char* name, float side) {
        return SceneClips::Move(name, "", AnimationClip::Property::LocalPosition, at,
                                at + Engine::Vec3(side * SlideDistance, 0.0f, 0.0f), SlideSeconds);
    };
    return SceneClips::Controller({{"Band", band}, {"Left", slide("Left", -1.0f)}, {"Right", slide("Right", 1.0f)}});
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
