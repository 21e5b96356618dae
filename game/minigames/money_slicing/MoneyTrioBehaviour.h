#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Utilities {
class AnimatorSeam;
class AnimEventTriggerDetector;
} // namespace Utilities

namespace GameMechBehaviours::MiniGames::MoneySlicing {

class MoneyBehaviour;

// A bundle of three notes: each placed note flies into the next slot; a
// full bundle gets its band and, unless it stays, slides off to its side.
class MoneyTrioBehaviour : public Engine::Component {
public:
    enum class MovementDirection { Stay = -1, Left = 0, Right = 1 };
    static constexpr float FlyDuration = 0.6f;

    struct Links {
        Utilities::AnimatorSeam* Animator = nullptr;
        Utilities::AnimEventTriggerDetector* AnimEventTriggerDetector = nullptr;
        MovementDirection Direction = MovementDirection::Stay;
        std::vector<Engine::GameObject*> MoneyParents;
        Engine::GameObject* Band = nullptr; // shown by the "Band" clip
    };
    void SetLinks(Links links) { _links = std::move(links); }

    static inline Engine::Event<> MoneyPlaced;
    Engine::Event<> Filled;

    // onComplete is not used.
    void PlaceMoney(MoneyBehaviour& money, const std::function<void()>& onComplete = {});

    int CurrentMoneyCount() const { return _currentMoneyCount; }
    bool IsFull() const { return _currentMoneyCount >= static_cast<int>(_links.MoneyParents.size()); }

private:
    void PlayBand();
    void OnBandEvent();

    Links _links;
    int _currentMoneyCount = 0;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
