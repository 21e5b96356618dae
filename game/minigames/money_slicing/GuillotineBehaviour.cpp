/*
 * Plays the blade's cut on request and turns the named events of its clip into the two events Cut
 * and AnimFinished. Clips writes the keys "Cutting" and "AnimFinished" into the clip and
 * OnAnimEvent compares against the same strings, so both places must change together. Awake
 * subscribes through the links, so SetLinks has to come first or neither event is ever raised.
 */
#include "game/minigames/money_slicing/GuillotineBehaviour.h"

#include "engine/animation/Animator.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/SceneClips.h"

namespace GameMechBehaviours::MiniGames::MoneySlicing {

void GuillotineBehaviour::SetLinks(Links links) { _links = links; }

void GuillotineBehaviour::Awake() {
    if (_links.AnimEventTriggerDetector != nullptr) {
        _subscriptions.push_back(_links.AnimEventTriggerDetector->AnimEventOccured.Subscribe(
            [this](const std::string& key) { OnAnimEvent(key); }));
    }
}

void GuillotineBehaviour::PlayGuillotineAnimation() {
    if (_links.Animator != nullptr) {
        _links.Animator->SetTrigger("Cut");
    }
}

std::shared_ptr<const Engine::AnimatorController> GuillotineBehaviour::Clips(const Engine::Vec3& bladeAt,
                                                                              float dropDistance) {
    using Engine::AnimationCurve;
    using Engine::Vec4;
    const float length = DropDuration + RiseDuration;
    const Vec4 up(bladeAt.x, bladeAt.y, bladeAt.z, 0.0f);
    const Vec4 down(bladeAt.x, bladeAt.y - dropDistance, bladeAt.z, 0.0f);
    // With a 0.25 s drop, the blade covers a fifth of the way by 0.125 s and the rest by 0.25 s.
    // It then stays down for 0.0525 s before it rises.
    auto cut = Engine::AnimationClip::Make("Cut", length);
    // Falling, it gathers speed; it lands hard and is drawn back up slowly.
    cut->Animate("Blade", Engine::AnimationClip::Property::LocalPosition,
                 AnimationCurve({{0.0f, up},
                                 {0.5f * DropDuration, Vec4(up.x, up.y - 0.2f * dropDistance, up.z, 0.0f)},
                                 {DropDuration, down},
                                 {DropDuration + 0.15f * RiseDuration, down},
                                 {length, up}}));
    // Event times are fractions of the clip, not seconds: 0.25 of 0.6 s gives about 0.417.
    cut->AddEvent(DropDuration / length, "Cutting");
    cut->AddEvent(1.0f, "AnimFinished");
    return Utilities::SceneClips::Controller({{"Cut", cut}});
}

void GuillotineBehaviour::OnAnimEvent(const std::string& key) {
    if (key == "Cutting") {
        Cut.Raise();
    } else if (key == "AnimFinished") {
        AnimFinished.Raise();
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
