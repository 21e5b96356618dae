/*
 * Gives a component its way to the scene and the shared services, all reached through the owner
 * that GameObject::Attach sets. Routines are started under the component's id, and that id is what
 * later stops them as a group.
 */
#include "engine/scene/Component.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
Scene& Component::GetScene() const { return _owner->GetScene(); }
Context& Component::Ctx() const { return _owner->GetScene().Ctx(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Before attachment there is no scene to tell; the flag is simply kept, and the scene reads it
    // when it wakes the component.
    if (_owner != nullptr) {
        _owner->GetScene().OnComponentEnabledChanged(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _owner != nullptr && _owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || _owner == nullptr || !_owner->ActiveInHierarchy()) {
        // Like starting a coroutine on an inactive object: refused, not queued.
        Ctx().GetLog().Warning("Routine not started: its object is inactive or destroyed");
        return {};
    }
    // _enabled is not checked: a disabled component on an active object can still start routines.
    return Ctx().Routines().Start(std::move(routine), _id);
}

void Component::StopRoutine(RoutineHandle handle) { Ctx().Routines().Stop(handle); }

void Component::StopAllRoutines() { Ctx().Routines().StopOwnedBy(_id); }

} // namespace Engine
