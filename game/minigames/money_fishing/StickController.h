#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/minigames/framework/PlayerInputBase.h"

#include <vector>

namespace Engine {
class Camera;
class Collider;
class ConfigurableJoint;
class Rigidbody;
class Transform;
} // namespace Engine
namespace Utilities {
class CollisionDetector;
}

namespace GameMechBehaviours::MiniGames::MoneyFishing {

class MagneticDecksBehaviour;

// The fishing rod: dragged over the pond on a plane just above its rest
// height, its hook catches a banknote it touches and lifts it; carried over
// the suitcase of its colour the note drops in.
class StickController : public InputControllers::PlayerInputBase {
public:
    static constexpr float SmoothDampTime = 0.1f;
    static constexpr float CatchLift = 1.0f;
    static constexpr float DragPlaneLift = 0.07f;
    static constexpr float HookRestTime = 0.2f;

    struct Links {
        Utilities::CollisionDetector* CollisionDetector = nullptr; // on the hook
        Engine::Transform* HookTip = nullptr;
        Engine::ConfigurableJoint* FishJoint = nullptr; // on the rod's body
        Engine::GameObject* Hook = nullptr;
        Engine::Rigidbody* EndPointRigidBody = nullptr; // kinematic, on the rod
        Engine::Camera* Camera = nullptr;
    };
    void SetLinks(Links links) { _links = links; }

    void Initialize();
    // How the hook met the note: a fresh touch lifts it more slowly than a
    // note the rod already lay on.
    enum class CatchKind { Entry, Stay };
    void SetCatchedFish(MagneticDecksBehaviour* decksBehaviour, CatchKind kind = CatchKind::Entry);

    static inline Engine::Event<> ObjectDragged;

    MagneticDecksBehaviour* CatchedMoney() const { return _catchedMoney; }
    bool IsHookDisabled() const { return _hookDisabled; }
    const Engine::Vec3& TargetMovementPosition() const { return _targetMovementPosition; }
    const Engine::Vec3& InitialStickPosition() const { return _initialStickPosition; }
    float DragPlaneHeight() const { return _positionYUp; }
    float FishCatchHeight() const { return _fishCatchHeight; }

protected:
    void Update() override;
    void OnTriggerStay(Engine::Collider& other) override { TryCatch(other, CatchKind::Stay); }

    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectSelected(const Engine::PointerEvent& /*event*/) override {}
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    void TryCatch(Engine::Collider& other, CatchKind kind);
    void OnCatchedDropped();
    Engine::Routine EnableHookLater();
    Engine::Routine TweenAimHeight(float delay, float duration, float to, bool hapticAtStart);
    Engine::Routine LowerFishBody(MagneticDecksBehaviour* deck, float by);

    Links _links;
    Engine::Vec3 _targetMovementPosition{0.0f};
    Engine::Vec3 _initialStickPosition{0.0f};
    float _initialBodyPositionY = 0.0f;
    float _fishCatchHeight = 0.0f;
    float _positionYUp = 0.0f;
    float _smoothDampTime = SmoothDampTime;
    bool _controlEnabled = false;
    bool _hookDisabled = false;
    MagneticDecksBehaviour* _catchedMoney = nullptr;
    Engine::RoutineHandle _rodUpTween;
    Engine::RoutineHandle _rodDownTween;
    Engine::RoutineHandle _hookRest;
    std::vector<Engine::Subscription> _hookSubscriptions;
    Engine::Subscription _droppedSubscription;
};

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
