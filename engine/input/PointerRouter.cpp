/*
 * Finds what lies under each of the frame's pointer events and calls the matching hooks on that
 * object's components. OnFrameBegin takes the events in order; Route picks the target, updates the
 * pressed and hovered object kept per pointer id, and passes each hook to Deliver. Both are kept
 * as handles, so an object that is gone by a later event reads as null. The pointer input must
 * have begun its frame before OnFrameBegin runs, or the events read here are the previous frame's.
 */
#include "engine/input/PointerRouter.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <limits>

namespace Engine {

// Adding a provider twice has no effect, so it is asked at most once per pick.
void PointerRouter::AddProvider(PointerTargetProvider& provider) {
    if (std::find(_providers.begin(), _providers.end(), &provider) == _providers.end()) {
        _providers.push_back(&provider);
    }
}

void PointerRouter::RemoveProvider(PointerTargetProvider& provider) { std::erase(_providers, &provider); }

std::optional<PointerHit> PointerRouter::Pick(const Vec2& screen, float minimumPriority) {
    // Priorities can change (a camera's depth), so order on every pick; the
    // stable sort keeps registration order among equals.
    std::stable_sort(_providers.begin(), _providers.end(), [](const PointerTargetProvider* a, const PointerTargetProvider* b) {
        return a->PointerPriority() > b->PointerPriority();
    });
    // Walk a copy, so that a PickAt that adds or removes providers does not invalidate this loop.
    const std::vector<PointerTargetProvider*> providers = _providers;
    for (PointerTargetProvider* provider : providers) {
        // The list is sorted, so the rest are lower still: with a minimum of 1000, providers at
        // 2000 and 1000 are asked and one at 5 ends the search.
        if (provider->PointerPriority() < minimumPriority) {
            break;
        }
        // A hit without an object does not block; the next provider is asked.
        if (std::optional<PointerHit> hit = provider->PickAt(screen); hit && hit->Object != nullptr) {
            return hit;
        }
    }
    return std::nullopt;
}

std::optional<PointerHit> PointerRouter::PickAt(const Vec2& screen) {
    // Camera depths may be negative, so the minimum is minus infinity rather than 0.
    return Pick(screen, -std::numeric_limits<float>::infinity());
}

bool PointerRouter::IsOverUi(const Vec2& screen) { return Pick(screen, UiPriority).has_value(); }

// Adding a state can move the others, so Route calls this afresh instead of holding a reference
// across hooks.
PointerRouter::PointerState& PointerRouter::State(int pointerId) {
    for (PointerState& state : _states) {
        if (state.Id == pointerId) {
            return state;
        }
    }
    _states.push_back(PointerState{.Id = pointerId});
    return _states.back();
}

const PointerRouter::PointerState* PointerRouter::FindState(int pointerId) const {
    for (const PointerState& state : _states) {
        if (state.Id == pointerId) {
            return &state;
        }
    }
    return nullptr;
}

GameObject* PointerRouter::PressedObject(int pointerId) const {
    const PointerState* state = FindState(pointerId);
    return state != nullptr ? state->Pressed.Get() : nullptr;
}

GameObject* PointerRouter::HoveredObject(int pointerId) const {
    const PointerState* state = FindState(pointerId);
    return state != nullptr ? state->Hovered.Get() : nullptr;
}

void PointerRouter::OnFrameBegin() {
    for (const PointerEvent& event : _context.Pointer().FrameEvents()) {
        Route(event);
    }
}

// Hooks may add, remove or destroy components, so the ids are listed first and each is looked up
// again just before its call. A component added meanwhile misses this event, one disabled
// meanwhile is skipped, and delivery ends once the object itself is gone.
void PointerRouter::Deliver(GameObject* object, const PointerEvent& event, Hook hook) {
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return;
    }
    const Handle<GameObject> handle = object->GetHandle();
    std::vector<std::uint64_t> ids;
    for (const auto& c : object->Components()) {
        ids.push_back(c->Id());
    }
    Scene& scene = _context.GetScene();
    for (std::uint64_t id : ids) {
        Component* component = scene.FindComponent(id);
        if (handle.Get() == nullptr) {
            return;
        }
        if (component != nullptr && component->IsActiveAndEnabled()) {
            hook(*component, event);
        }
    }
}

void PointerRouter::Route(const PointerEvent& raw) {
    // While paused, a point with no overlay under it has no target: the next event sends exit to
    // the hovered object, and a release still gives the pressed object its up, but no click.
    const std::optional<PointerHit> hit = _context.IsInputPaused() ? Pick(raw.ScreenPosition, PausedPriority)
                                                                          : PickAt(raw.ScreenPosition);
    GameObject* target = hit ? hit->Object : nullptr;
    PointerEvent event = raw;
    if (hit) {
        // Screen UI has no world point; a camera's hit has.
        event.HasWorldPosition = hit->Through != nullptr;
        event.WorldPosition = hit->WorldPoint;
        event.WorldNormal = hit->WorldNormal;
        event.Through = hit->Through;
    }

    // Hover first, so an object sees enter before down and exit after the
    // pointer has left it.
    const int id = raw.PointerId;
    if (GameObject* hovered = State(id).Hovered.Get(); hovered != target) {
        // Stored before the hooks run, so HoveredObject already names the new object inside exit
        // and enter.
        State(id).Hovered = target != nullptr ? target->GetHandle() : Handle<GameObject>();
        // The hit belongs to the new target, so exit carries no world point.
        PointerEvent exit = raw;
        Deliver(hovered, exit, &ComponentHooks::PointerExit);
        Deliver(target, event, &ComponentHooks::PointerEnter);
    }

    switch (raw.Kind) {
    case PointerEvent::Phase::Down:
        // A press on empty space clears the handle, so the drags and the release that follow reach
        // no object.
        State(id).Pressed = target != nullptr ? target->GetHandle() : Handle<GameObject>();
        Deliver(target, event, &ComponentHooks::PointerDown);
        break;
    case PointerEvent::Phase::Move:
        if (GameObject* pressed = State(id).Pressed.Get()) {
            // Off the pressed object the hit belongs to something else.
            PointerEvent drag = pressed == target ? event : raw;
            Deliver(pressed, drag, &ComponentHooks::PointerDrag);
        }
        break;
    case PointerEvent::Phase::Up: {
        GameObject* pressed = State(id).Pressed.Get();
        // Cleared before delivery, so PressedObject is already null inside the up and click hooks.
        State(id).Pressed = Handle<GameObject>();
        if (pressed != nullptr) {
            const bool over = pressed == target;
            Deliver(pressed, over ? event : raw, &ComponentHooks::PointerUp);
            // A click needs press and release on the same object: pressed on A and released over
            // B, A gets up without click and B gets neither.
            if (over) {
                Deliver(pressed, event, &ComponentHooks::PointerClick);
            }
        }
        break;
    }
    }
}

} // namespace Engine
