#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Utilities {

// Animation events placed in clips call this; managers listen on it and
// compare the key with names such as "MoneyEntranceCompleted".
class AnimEventTriggerDetector : public Engine::Component {
public:
    Engine::Event<const std::string&> AnimEventOccured;
    Engine::Event<> AnimEventOccuredNonParam;

    void OnAnimEvent(const std::string& key) { AnimEventOccured.Raise(key); }
    void OnAnimEvent() { AnimEventOccuredNonParam.Raise(); }
};

} // namespace Utilities
