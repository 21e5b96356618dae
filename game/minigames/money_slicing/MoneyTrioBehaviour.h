#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Animator;
class AnimatorController;
class GameObject;
} // namespace Engine
namespace Utilities {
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
    static constexpr float BandSeconds = 0.3f;
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float SlideDistance = 0.4f;

    // The bundle's clips, for a bundle standing at `at` whose band (its
    // child "Band") has the size `bandSize`: "Band" pops the band on and
    // ends with an event without a key; "Left" and "Right" slide the bundle
    // a little that way.
    static std::shared_ptr<const Engine::AnimatorController> Clips(const Engine::Vec3& at, const Engine::Vec3& bandSize);

    struct Links {
        Engine::Animator* Animator = nullptr;
        // Hears the clips' events.
        Utilities::AnimEventTriggerDetector* AnimEventTriggerDetector = nullptr;
        MovementDirection Direction = MovementDirection::Stay;
        std::vector<Engine::GameObject*> MoneyParents;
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
