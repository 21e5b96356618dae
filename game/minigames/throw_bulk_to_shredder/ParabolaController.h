#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace ThrowBulk {

// Flies its object along arcs through the guide points under ParabolaRoot
// (start, middle, end, sorted by name; more points chain further arcs) and
// places the guide dots along the same arcs every frame, so the dots show
// where a throw would go while the player aims. The flight is drawn at the
// frame's time and also flown at every physics step, so what it may hit is
// met on its way however long a frame is (a browser, a slow phone).
class ParabolaController : public Engine::Component {
public:
    // One arc from A through B to C, as fitted from three points.
    struct Arc {
        Engine::Vec3 A{0.0f};
        Engine::Vec3 C{0.0f};
        Engine::Vec3 Up{0.0f, 1.0f, 0.0f};
        // f(x) = Curve * x * (x - Span): 0 at A and C, the height over P at B.
        float Curve = 0.0f;
        float Span = 0.0f;
        float Duration = 0.0f;

        static Arc Fit(const Engine::Vec3& a, const Engine::Vec3& b, const Engine::Vec3& c, float speed);
        Engine::Vec3 At(float t) const;
    };
    // Arc length / Speed gives each arc's seconds.
    static constexpr float DefaultSpeed = 9.0f;

    struct Links {
        Engine::GameObject* ParabolaRoot = nullptr;
        // A guide dot; parabolaPointCount of them are made under DotParent.
        Engine::Template ParabolaPointObject;
        Engine::GameObject* DotParent = nullptr;
        int ParabolaPointCount = 12;
    };
    void SetLinks(Links links) { _links = std::move(links); }

    void FollowParabola();
    void StopFollow();
    void ActivateGuideObjects(bool shown);
    float GetDuration() const;
    Engine::Vec3 GetPositionAtTime(float time) const;
    bool IsFlying() const { return Animation || _flyingInSteps; }
    // The guide dots, in order along the arc (tests, bot).
    const std::vector<Engine::GameObject*>& GuideDots() const { return _dots; }

    float Speed = DefaultSpeed;
    bool Autostart = false;
    bool Animation = false;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void RebuildArcs();

    Links _links;
    float animationTime = 0.0f;
    // The flight as the physics steps see it.
    float _stepTime = 0.0f;
    bool _flyingInSteps = false;
    std::vector<Arc> _arcs;
    std::vector<Engine::GameObject*> _dots;
};

} // namespace ThrowBulk
