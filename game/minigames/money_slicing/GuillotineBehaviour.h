#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AnimatorController;
} // namespace Engine
namespace Utilities {
class AnimEventTriggerDetector;
} // namespace Utilities

namespace GameMechBehaviours::MiniGames::MoneySlicing {

// The blade over the cutting line. Its "Cut" clip drops the blade, sends
// "Cutting" when it reaches the belt and "AnimFinished" when it is back up.
class GuillotineBehaviour : public Engine::Component {
public:
    static constexpr float DropDuration = 0.25f;
    static constexpr float RiseDuration = 0.35f;

    // The "Cut" clip of the blade (the animator's child "Blade", resting at
    // bladeAt), falling by dropDistance.
    static std::shared_ptr<const Engine::AnimatorController> Clips(const Engine::Vec3& bladeAt, float dropDistance);

    struct Links {
        Engine::Animator* Animator = nullptr;
        // Hears the clip's events.
        Utilities::AnimEventTriggerDetector* AnimEventTriggerDetector = nullptr;
    };
    void SetLinks(Links links);

    Engine::Event<> AnimFinished;
    Engine::Event<> Cut;

    void PlayGuillotineAnimation();

protected:
    void Awake() override;

private:
    void OnAnimEvent(const std::string& key);

    Links _links;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
