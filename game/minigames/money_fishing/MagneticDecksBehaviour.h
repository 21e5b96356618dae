#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "game/minigames/money_fishing/FishingDeckTypes.h"

#include <functional>
#include <vector>

namespace Engine {
class ConfigurableJoint;
class Transform;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneyFishing {

class CommonFishMoneyBehaviour;

// A catchable banknote. Its object's tag names the suitcase that takes it.
class MagneticDecksBehaviour : public Engine::Component {
public:
    static constexpr float MoveToHookTime = 0.1f;

    void SetLinks(CommonFishMoneyBehaviour* common, FishingDeckTypes skin) {
        _commonFishMoneyBehaviour = common;
        _skinType = skin;
    }
    CommonFishMoneyBehaviour* Common() const { return _commonFishMoneyBehaviour; }
    FishingDeckTypes SkinType() const { return _skinType; }

    // Marks it caught, moves it under the caught-notes parent and to the hook
    // tip, then runs the action (the rod attaches it there).
    void OnFishCatched(Engine::Transform& hook, std::function<void()> action);
    // Turns it up towards the joint and locks it to the rod.
    void AttachToFixedJoint(Engine::ConfigurableJoint& joint);
    void DeAttach();
    void OnFishCollected();
    void SetCatchingAllowed(bool allowed) { _stickColliderEnable = allowed; }

    bool IsCollected = false;
    bool IsCatched = false;
    bool IsCatchingAllowed() const { return _stickColliderEnable; }

    Engine::Event<> Dropped;
    static inline Engine::Event<MagneticDecksBehaviour&> DroppedToScoreArea;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine MoveToHook(Engine::Transform* hook, std::function<void()> action);

    CommonFishMoneyBehaviour* _commonFishMoneyBehaviour = nullptr;
    FishingDeckTypes _skinType = FishingDeckTypes::Green;
    bool _stickColliderEnable = true;
    Engine::ConfigurableJoint* _attachedJoint = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
