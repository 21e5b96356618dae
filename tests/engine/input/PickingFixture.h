/*
 * Provides a scene for pointer tests: a camera, two boxes that log the pointer hooks they receive,
 * and a rectangle that can stand in front of them as UI. The router asks the camera's raycaster,
 * and a UI provider if a test adds one, what lies under a screen point. Tests get their screen
 * points by projecting world positions through the same camera, so they do not depend on the
 * window size.
 */
#pragma once

#include "HeadlessFixture.h"
#include "engine/input/CameraRaycaster.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace Testing {

// Records the pointer hooks its object receives, as "Down", "Drag", ...
class PointerProbe : public Engine::Component {
public:
    // Kinds and Events grow together, so the same index in both describes one call. A tap gives
    // Enter first, which puts its Down at index 1.
    std::vector<std::string> Kinds;
    std::vector<Engine::PointerEvent> Events;

    int Count(const std::string& kind) const {
        return static_cast<int>(std::count(Kinds.begin(), Kinds.end(), kind));
    }

protected:
    void OnPointerDown(const Engine::PointerEvent& e) override { Add("Down", e); }
    void OnPointerDrag(const Engine::PointerEvent& e) override { Add("Drag", e); }
    void OnPointerUp(const Engine::PointerEvent& e) override { Add("Up", e); }
    void OnPointerClick(const Engine::PointerEvent& e) override { Add("Click", e); }
    void OnPointerEnter(const Engine::PointerEvent& e) override { Add("Enter", e); }
    void OnPointerExit(const Engine::PointerEvent& e) override { Add("Exit", e); }

private:
    // Keeps a copy of the event, so it can be examined after the hook has returned.
    void Add(const char* kind, const Engine::PointerEvent& e) {
        Kinds.push_back(kind);
        Events.push_back(e);
    }
};

// A screen rectangle that claims the pointer, as the UI toolkit does.
class FakeUiProvider : public Engine::PointerTargetProvider {
public:
    // Not owned; it is reported as the hit object, and a test sets it before the first pick.
    Engine::GameObject* Element = nullptr;
    Engine::Vec2 Min{0.0f};
    Engine::Vec2 Max{0.0f};

    // The router's UI priority places this rectangle in front of what the cameras find.
    float PointerPriority() const override { return Engine::PointerRouter::UiPriority; }
    std::optional<Engine::PointerHit> PickAt(const Engine::Vec2& screen) override {
        // The edges belong to the rectangle: with a Max of 100, a point at x = 100 is still
        // inside.
        if (screen.x < Min.x || screen.y < Min.y || screen.x > Max.x || screen.y > Max.y) {
            return std::nullopt;
        }
        // Only the object is filled in, so events through this provider carry no world position.
        return Engine::PointerHit{.Object = Element};
    }
};

// A camera at z = -10 looking at two boxes on the x axis.
class PickingFixture : public HeadlessFixture {
protected:
    // The base set-up creates the context and scene used below. The boxes come after the camera
    // but could be made in any order, since picking happens only when a test asks for it or steps
    // a frame.
    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        _router = &Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Engine::GameObject& cameraObject = GetScene().CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        _camera = &cameraObject.AddComponent<Engine::Camera>();
        cameraObject.AddComponent<Engine::CameraRaycaster>();
        _left = &MakeTarget("Left", {-2.0f, 0.0f, 0.0f});
        _right = &MakeTarget("Right", {2.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        if (_ui != nullptr) {
            _router->RemoveProvider(*_ui);
        }
        HeadlessFixture::TearDown();
    }

    // The box is 2 units wide and centred on the position. For the left target it covers x from -3
    // to -1, with its front face at z = -1, towards the camera. The probe sits on the same object
    // as the collider, so a hit on the box reaches its hooks.
    PointerProbe& MakeTarget(const char* name, const Engine::Vec3& position) {
        Engine::GameObject& target = GetScene().CreateObject(name);
        target.GetTransform().SetPosition(position);
        target.AddComponent<Engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
        return target.AddComponent<PointerProbe>();
    }
    Engine::Vec2 ScreenOf(const Engine::Vec3& world) const { return Engine::Vec2(_camera->WorldToScreenPoint(world)); }
    // A point over nothing: it lies at x = 0, in the gap between the boxes, and well above their
    // tops at y = 1.
    Engine::Vec2 Empty() const { return ScreenOf({0.0f, 4.0f, 0.0f}); }

    Engine::PointerRouter* _router = nullptr;
    Engine::Camera* _camera = nullptr;
    PointerProbe* _left = nullptr;
    PointerProbe* _right = nullptr;
    FakeUiProvider* _ui = nullptr;
};

} // namespace Testing
