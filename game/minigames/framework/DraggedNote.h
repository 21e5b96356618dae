#pragma once

#include "engine/core/Math.h"
#include "engine/tweens/TweenScheduler.h"

#include <functional>

namespace Engine {
class Camera;
class Context;
class GameObject;
class Transform;
struct PointerEvent;
} // namespace Engine

namespace GameMechBehaviours::GameItems {

// What a banknote that the player carries onto a pile does, in sorting and
// in ironing alike: it follows the finger on a plane above the place it was
// dealt to, and once dropped it either goes back to a place of its kind's
// choosing or flies to a pile's landing point, turning to the point's
// angles and following the point while the pile moves, and lands there.
// The note's behaviour owns one, calls it from its handlers and its Update,
// and decides itself when a drop goes where.
class DraggedNote {
public:
    static constexpr float POSITION_Y_OFFSET = 0.85f;
    static constexpr float DragSmoothTime = 0.1f;
    static constexpr float FlySmoothTime = 0.15f;
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr float LandingRotationDuration = 0.1f;

    // At creation: the note's local angles, and its start (below).
    void Rest(const Engine::Transform& transform);
    // The note's start, which the drag plane lies POSITION_Y_OFFSET above;
    // the note aims at it.
    void SetStart(const Engine::Vec3& position);
    // Deals the note again: at its parent's origin with its first angles,
    // still, aiming at its start, with no flight and no move pending.
    void Deal(Engine::Transform& transform, Engine::Vec3& velocity);

    // The pointer's point on the drag plane becomes the aim (kept as it is
    // without a camera).
    void Aim(const Engine::PointerEvent& event, const Engine::Camera* camera);
    // Aims at target; onMoved runs once, the first frame the note is within
    // ArrivalDistance of it.
    void MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved);
    // Back to a place on the table: no arrival step.
    void GoBack(const Engine::Vec3& place);
    // Off to the landing point: from now on IsFlying (the note's behaviour
    // takes no more input), and on arrival onLanded runs, then the note's
    // object is put away.
    void FlyTo(Engine::Context& context, Engine::GameObject& note, Engine::GameObject& landing,
               std::function<void()> onLanded);

    // What the next release does; Drop runs it (it may choose the next).
    void SetDropAction(std::function<void()> action) { _dropAction = std::move(action); }
    void Drop();

    // Every frame the note moves: smoothed toward its aim, and the arrival
    // step once it is near.
    void Follow(Engine::Context& context, Engine::Transform& transform, Engine::Vec3& velocity);
    // When the note's behaviour goes: its landing turn stops.
    void Cancel(Engine::Context& context);

    bool IsFlying() const { return _flying; }
    const Engine::Vec3& InitialMoneyPosition() const { return _initialMoneyPosition; }
    const Engine::Vec3& Target() const { return _targetMovementPosition; }
    float PositionY() const { return _positionY; }

private:
    Engine::Vec3 _targetMovementPosition{0.0f};
    Engine::Vec3 _initialMoneyPosition{0.0f};
    Engine::Vec3 _initialMoneyRotation{0.0f};
    float _positionY = 0.0f;
    float _smoothDampTime = DragSmoothTime;
    std::function<void()> _dropAction;
    std::function<void()> _moveCallback;
    bool _flying = false;
    // The pile point a flying note lands on; piles live as long as the notes.
    Engine::GameObject* _landingPoint = nullptr;
    Engine::TweenId _rotation = 0;
};

} // namespace GameMechBehaviours::GameItems
