#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Utilities {

// Animation events placed in clips call this; managers listen on it and
// compare the key with names such as "MoneyEntranceCompleted".
class AnimEventTriggerDetector : public Engine::Component {
public:
    Engine::Event<const std::string&> AnimEventOccured;
    Engine::Event<> AnimEventOccuredNonParam;

    void OnAnimEvent(const std::string& key) { AnimEventOccured.Raise(key); }
    void OnAnimEvent() { AnimEventOccuredNonParam.Raise(); }

    // Passes on the events of the animator's clips as they pass: a keyed
    // event to AnimEventOccured, one without a key to AnimEventOccuredNonParam.
    void Listen(Engine::Animator& animator);

private:
    std::vector<Engine::Subscription> _listening;
};

} // namespace Utilities
