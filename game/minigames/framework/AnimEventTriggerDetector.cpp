/*
 * Relays animator events to the component's own two events; subscriptions add up, so listening
 * twice to one animator relays each event twice.
 */
#include "game/minigames/framework/AnimEventTriggerDetector.h"

#include "engine/animation/Animator.h"

namespace Utilities {

void AnimEventTriggerDetector::Listen(Engine::Animator& animator) {
    _listening.push_back(animator.AnimationEventRaised.Subscribe([this](const std::string& key) {
        if (key.empty()) {
            OnAnimEvent();
        } else {
            OnAnimEvent(key);
        }
    }));
}

} // namespace Utilities
