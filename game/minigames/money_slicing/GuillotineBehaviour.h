#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Utilities {
class AnimatorSeam;
class AnimEventTriggerDetector;
} // namespace Utilities

namespace GameMechBehaviours::MiniGames::MoneySlicing {

// The blade over the cutting line. Its "Cut" clip drops the blade, sends
// "Cutting" when it reaches the belt and "AnimFinished" when it is back up.
class GuillotineBehaviour : public Engine::Component {
public:
    static constexpr float DropDuration = 0.25f;
    static constexpr float RiseDuration = 0.35f;

    struct Links {
        Utilities::AnimatorSeam* Animator = nullptr;
        Utilities::AnimEventTriggerDetector* AnimEventTriggerDetector = nullptr;
        Engine::GameObject* Blade = nullptr; // moved by the clip
        float DropDistance = 1.0f;
    };
    void SetLinks(Links links);

    Engine::Event<> AnimFinished;
    Engine::Event<> Cut;

    void PlayGuillotineAnimation();

protected:
    void Awake() override;

private:
    // The "Cut" clip.
    Engine::Routine CutClip();
    void OnAnimEvent(const std::string& key);

    Links _links;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
