#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/TweenScheduler.h"

namespace Utilities {

class AnimEventTriggerDetector;

// Stands in for the deck's entrance clip until the engine animator plays
// it: each time the deck's object is enabled, the clip "plays" for
// Duration seconds and then sends its "MoneyEntranceCompleted" event.
class DeckEntranceClip : public Engine::Component {
public:
    static constexpr float Duration = 1.0f;

    void SetDetector(AnimEventTriggerDetector* detector) { _detector = detector; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimEventTriggerDetector* _detector = nullptr;
    Engine::TweenId _playing = 0;
};

} // namespace Utilities
