#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace ThrowBulk {
class BulkPositionsController;
class BulkThrowed;
class ParabolaController;
} // namespace ThrowBulk

// The slingshot aim: while the finger pulls back, the arc's middle and end
// points follow the pull (guide dots show the arc); on release the bundle
// flies. Pulling down throws further, pulling left throws right.
class RouteControl : public Engine::Component {
public:
    struct Links {
        Engine::GameObject* StartPoint = nullptr;
        // Placed in the guide root's local space.
        Engine::GameObject* MidPoint = nullptr;
        Engine::GameObject* EndPoint = nullptr;
        ThrowBulk::ParabolaController* Parabola = nullptr;
        ThrowBulk::BulkThrowed* Bulk = nullptr;
        ThrowBulk::BulkPositionsController* Pile = nullptr;
    };
    void SetLinks(Links links) { _links = links; }

    // Where a pull by (x, y) screen fractions puts the middle and end
    // points, in the guide root's space; changes nothing.
    struct Aim {
        Engine::Vec3 Mid{0.0f};
        Engine::Vec3 End{0.0f};
    };
    Aim AimFor(float x, float y) const;

    void InputControl();
    void PointControl(float x, float y);
    // The end's x from the sideways pull (and the middle's, which follows it).
    float HorizontalControl(float value);
    // The end's z from the pull back (and the middle's height and depth).
    float VerticalControl(float value);

    float HorizontalGap() const { return pointEndMaxX - pointEndMinX; }
    float VerticalGap() const { return pointEndMaxZ - pointEndMinZ; }
    float VerticalMidGap() const { return pointMidMaxY - pointMidMinY; }
    const Engine::Vec3& PointMid() const { return pointMid; }
    const Engine::Vec3& PointEnd() const { return pointEnd; }

    float verticalThrowPower = 13.0f;
    float horizontalThrowPower = 5.0f;
    float pointEndMinZ = 2.0f;
    float pointEndMaxZ = 8.0f;
    float pointEndMinX = -2.5f;
    float pointEndMaxX = 2.5f;
    float pointEndY = -1.0f;
    float pointMidMinY = 0.5f;
    float pointMidMaxY = 2.0f;

    bool closeAllInputs = true;
    bool inputAllowed = true;
    bool inputBegan = false;

protected:
    void Update() override { InputControl(); }

private:
    void Throw();

    Links _links;
    Engine::Vec3 pointMid{0.0f};
    Engine::Vec3 pointEnd{0.0f};
    Engine::Vec2 touchPositionStart{0.0f};
    Engine::Vec2 touchPositionMove{0.0f};
    Engine::Vec2 touchPositionDiff{0.0f};
};
