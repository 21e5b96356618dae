#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
}
namespace Utilities {
class AnimEventTriggerDetector;
}

namespace TimingThrowMoney {

// Where the editor put an animation event that calls a detector: passes the
// animator's event of the given key on as the detector's parameterless event.
class AnimationEventRelay : public Engine::Component {
public:
    void SetLinks(Engine::Animator* animator, Utilities::AnimEventTriggerDetector* detector, std::string key);

protected:
    void Awake() override;

private:
    Engine::Animator* _animator = nullptr;
    Utilities::AnimEventTriggerDetector* _detector = nullptr;
    std::string _key;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace TimingThrowMoney
