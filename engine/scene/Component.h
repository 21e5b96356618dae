#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Collider;
class Context;
class GameObject;
class Scene;
class Transform;
struct Collision;
struct PointerEvent;

// Behaviour attached to a scene object, which owns it. The scene calls the
// hooks below; every hook runs in execution order (lower first), then in the
// order the components were created.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Context& Ctx() const;
    std::uint64_t Id() const { return _id; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Lower runs first in every hook. The service root uses -1000.
    virtual int ExecutionOrder() const { return 0; }

    // Runs the routine until its first wait, then once per frame (or fixed
    // step) as its waits say. It stops when the object is deactivated or
    // destroyed, or by StopRoutine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // While the application is paused (in the background, or covered by a
    // full-screen ad) the scene's hooks run only for components that say
    // yes here: what is drawn over the paused game and what watches the run.
    virtual bool RunsWhilePaused() const { return false; }

    // Physics contacts and triggers of the colliders on this object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Pointer events on this object's collider (or UI rectangle).
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

private:
    friend class Scene;
    friend class GameObject;
    friend class ComponentHooks;

    GameObject* _owner = nullptr;
    std::uint64_t _id = 0;
    std::uint64_t _sequence = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false; // OnEnable ran without a matching OnDisable
    bool _destroyed = false;
};

// Lets engine systems (physics, input, UI) call a component's hooks without
// making them public to game code.
class ComponentHooks {
public:
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static void CollisionEnter(Component& c, const Collision& collision) { c.OnCollisionEnter(collision); }
    static void CollisionStay(Component& c, const Collision& collision) { c.OnCollisionStay(collision); }
    static void CollisionExit(Component& c, const Collision& collision) { c.OnCollisionExit(collision); }
    static void PointerDown(Component& c, const PointerEvent& e) { c.OnPointerDown(e); }
    static void PointerDrag(Component& c, const PointerEvent& e) { c.OnPointerDrag(e); }
    static void PointerUp(Component& c, const PointerEvent& e) { c.OnPointerUp(e); }
    static void PointerClick(Component& c, const PointerEvent& e) { c.OnPointerClick(e); }
    static void PointerEnter(Component& c, const PointerEvent& e) { c.OnPointerEnter(e); }
    static void PointerExit(Component& c, const PointerEvent& e) { c.OnPointerExit(e); }
    static void ApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
};

} // namespace Engine
