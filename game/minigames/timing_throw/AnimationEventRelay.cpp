/*
 * Passes an animator's matching events on to a detector. SetLinks must come before Awake, which
 * subscribes only if an animator is set; the key and detector are read at each event, so they may
 * change later.
 */
#include "game/minigames/timing_throw/AnimationEventRelay.h"

#include "engine/animation/Animator.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"

namespace TimingThrowMoney {

void AnimationEventRelay::SetLinks(Engine::Animator* animator, Utilities::AnimEventTriggerDetector* detector,
                                   std::string key) {
    _animator = animator;
    _detector = detector;
    _key = std::move(key);
}

void AnimationEventRelay::Awake() {
    if (_animator == nullptr) {
        return;
    }
    _subscriptions.push_back(_animator->AnimationEventRaised.Subscribe([this](const std::string& key) {
        if (key == _key && _detector != nullptr) {
            _detector->OnAnimEvent();
        }
    }));
}

} // namespace TimingThrowMoney
