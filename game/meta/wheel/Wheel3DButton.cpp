/*
 * Drives a pressable button whose look comes from named animator states. Activate and Deactivate
 * play the entering and leaving states, a press raises OnTurnClicked and plays the click state,
 * and all of them go through the shared NamedAnimation helper. The state names are read at each
 * call, so a changed name applies from the next play.
 */
#include "game/meta/wheel/Wheel3DButton.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/NamedAnimation.h"

namespace GameMechBehaviours::MetaGames::Wheel {

void Wheel3DButton::Awake() {
    PlayerInputBase::Awake();
    _animator = Owner().GetComponent<Engine::Animator>();
}

void Wheel3DButton::Activate() {
    Owner().SetActive(true);
    PlayAnimationNamed(EnableName, _animator, {});
}

void Wheel3DButton::Deactivate() {
    // Deactivation waits in the finish callback; switching the object off here would hide the
    // leaving animation.
    PlayAnimationNamed(DisableName, _animator, [this] { Owner().SetActive(false); });
}

void Wheel3DButton::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    OnTurnClicked.Raise();
    PlayAnimationNamed(OnClickAnimName, _animator, {});
}

void Wheel3DButton::PlayAnimationNamed(const std::string& name, Engine::Animator* animator,
                                       std::function<void()> onFinished, float speed) {
    Utilities::NamedAnimation::PlayAnimationNamed(*this, name, animator, std::move(onFinished), speed);
}

void Wheel3DButton::PlayAnimationNamed(const std::string& name, Engine::Animator* animator, float percentage,
                                       std::function<void()> onFinished, std::function<void()> onPercentageReached,
                                       float speed) {
    Utilities::NamedAnimation::PlayAnimationNamed(*this, name, animator, percentage, std::move(onFinished),
                                                  std::move(onPercentageReached), speed);
}

} // namespace GameMechBehaviours::MetaGames::Wheel
