#pragma once

#include "engine/core/Math.h"
#include "game/minigames/framework/TweenWrapper.h"

namespace Engine {
class Context;
class GameObject;
class Transform;
struct PointerEvent;
} // namespace Engine

namespace GameMechBehaviours::GameItems {

// What the UV lamp and the magnifying glass have in common: a tool that
// rests on the table, follows the finger on a plane above its rest height
// (shifted off the finger so it stays visible), turns its mesh while held
// and flies back when released.
class HeldTool {
public:
    struct Shape {
        float PositionYOffset = 0.0f;       // drag plane above the rest height
        Engine::Vec3 SelectedRotation{0.0f}; // mesh Euler angles while held
        Engine::Vec3 FingerShift{0.0f};      // offset from the finger's point
    };

    explicit HeldTool(const Shape& shape) : _shape(shape) {}

    // At creation: the rest position and the mesh's own angles.
    void Rest(const Engine::Transform& transform, Engine::GameObject* meshContainer);
    // Every frame: moves the tool toward its target.
    void Follow(Engine::Transform& transform, Engine::Vec3& velocity, float smoothTime, float deltaTime) const;

    void Grab(Engine::Context& context, Engine::GameObject* meshContainer);
    void Drag(const Engine::PointerEvent& event) { _target = Projected(event); }
    void Release(Engine::Context& context, Engine::GameObject* meshContainer);

    const Engine::Vec3& Target() const { return _target; }
    const Engine::Vec3& RestPosition() const { return _rest; }
    float PositionYUp() const { return _positionYUp; }
    const Shape& GetShape() const { return _shape; }
    // Between Grab and Release.
    bool IsHeld() const { return _held; }

private:
    Engine::Vec3 Projected(const Engine::PointerEvent& event) const;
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
