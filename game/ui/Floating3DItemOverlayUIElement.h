#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Easing.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <functional>

namespace Engine {
class SphereCollider;
}

namespace UI {

// A 3D item that floats about the shared rectangle in front of the floating
// camera, bouncing from edge to edge, and reacts when it is tapped.
class Floating3DItemOverlayUIElement : public Engine::Component {
public:
    enum class Edges { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    float Speed = 1.5f;
    Engine::Ease MovementCurve = Engine::Ease::InOutSine;
    bool OnlyBounceFromEdges = true;
    void SetCollider(Engine::SphereCollider* collider) { _collider = collider; }

    void StartFloating();
    void StopFloating();
    void Disable();
    void FloatToPosition(const Engine::Vec3& position, Engine::Ease ease, float speed, std::function<void()> onComplete);
    // Kept out of sight and out of reach while another item has the lane;
    // it floats on unseen and shows again where it has got to.
    void SetHeld(bool held);
    bool IsHeld() const { return _held; }

    // The target pickers of the floating loop, inside the band the items
    // float in, inset by the item's size; r is uniform in [0, 1).
    Engine::Vec3 GetRandomPointInRectangle(float rx, float ry) const;
    Engine::Vec3 GetRandomPointOnEdgesOfRectangle(float r, float along);
    Edges LastContactEdge() const { return _lastContactEdge; }
    // Half the item's width in world units (its collider's radius).
    float HalfSize() const;

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    virtual void OnTappedOnTheItem() = 0;
    virtual void OnHitToBorder() = 0;

private:
    void NextLeg();
    // Where the item's centre may go for all of it to stay in the band.
    struct Band {
        float Left = 0.0f;
        float Top = 0.0f;
        float Right = 0.0f;
        float Bottom = 0.0f;
    };
    Band CentreBand() const;
    bool InsideBand(const Engine::Vec3& point) const;

    Engine::SphereCollider* _collider = nullptr;
    Utilities::TweenWrapper _tweenWrapper;
    Edges _lastContactEdge = Edges::Bottom;
    bool _onEdges = true;
    bool _held = false;
    int _generation = 0;
};

} // namespace UI
