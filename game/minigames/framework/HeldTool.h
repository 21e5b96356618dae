#pragma once

#include "engine/core/Math.h"
#include "game/minigames/framework/TweenWrapper.h"

namespace Engine {
class Camera;
class Context;
class GameObject;
class Transform;
struct PointerEvent;
} // namespace Engine

namespace GameMechBehaviours::GameItems {

// What the game field's UV lamp and magnifying glass and money ironing's
// iron have in common: a tool that rests on the table, follows the finger on
// a plane above its rest height (shifted off the finger so it stays
// visible), turns its mesh while held and flies back when released.
class HeldTool {
public:
    struct Shape {
        float PositionYOffset = 0.0f;       // drag plane above the rest height
        Engine::Vec3 SelectedRotation{0.0f}; // mesh Euler angles while held
        Engine::Vec3 FingerShift{0.0f};      // offset from the finger's point
        float GrabTurnSeconds = 0.5f;        // how long the mesh turns when taken
    };

    explicit HeldTool(const Shape& shape) : _shape(shape) {}

    // At creation: the rest position and the mesh's own angles.
    void Rest(const Engine::Transform& transform, Engine::GameObject* meshContainer);
    // Every frame: moves the tool toward its target.
    void Follow(Engine::Transform& transform, Engine::Vec3& velocity, float smoothTime, float deltaTime) const;

    void Grab(Engine::Context& context, Engine::GameObject* meshContainer);
    // The finger's point seen through the game field's camera.
    void Drag(const Engine::PointerEvent& event);
    // The same through a kind's own camera; without one the tool stays.
    void Drag(const Engine::PointerEvent& event, const Engine::Camera* camera) { _target = Projected(event, camera); }
    void Release(Engine::Context& context, Engine::GameObject* meshContainer);

    const Engine::Vec3& Target() const { return _target; }
    const Engine::Vec3& RestPosition() const { return _rest; }
    float PositionYUp() const { return _positionYUp; }
    const Shape& GetShape() const { return _shape; }
    // Between Grab and Release.
    bool IsHeld() const { return _held; }

private:
    Engine::Vec3 Projected(const Engine::PointerEvent& event, const Engine::Camera* camera) const;
    void RotateMesh(Engine::Context& context, Engine::GameObject* meshContainer, const Engine::Vec3& euler,
                    float duration);

    Shape _shape;
    Engine::Vec3 _target{0.0f};
    Engine::Vec3 _rest{0.0f};
    Engine::Vec3 _initialRotation{0.0f};
    float _positionYUp = 0.0f;
    bool _held = false;
    Utilities::TweenWrapper _meshTween;
};

} // namespace GameMechBehaviours::GameItems
