#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Utilities {

class AnimEventTriggerDetector;

// The deck's entrance, played on the engine animator each time the deck's
// object is enabled: the deck's note slots pop up from small to full size
// over Duration seconds, and the clip's last moment sends the
// "MoneyEntranceCompleted" event. Only the slots' scale is animated, so the
// notes keep the places they were dealt to.
class DeckEntranceClip : public Engine::Component {
public:
    static constexpr float Duration = 1.0f;
    static constexpr float StartScale = 0.2f;

    void SetDetector(AnimEventTriggerDetector* detector) { _detector = detector; }

protected:
    void OnEnable() override;

private:
    Engine::Animator& EnsureAnimator();

    AnimEventTriggerDetector* _detector = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::Subscription _events;
};

} // namespace Utilities
