#pragma once

#include "engine/app/FrameSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerTargetProvider.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

namespace Engine {

class Context;
class Component;
class GameObject;

// Turns the frame's pointer events into pointer hooks on scene objects.
// Each event asks the registered providers, highest priority first, what is
// under the pointer; the first hit wins, so screen UI (priority 1000 and
// up) blocks the cameras behind it. The hit object's active, enabled
// components get down, up and click; the object a pointer went down on
// keeps getting drag until the pointer is released, wherever it goes; enter
// and exit follow the pointer over objects, pressed or not. Add it once with
// context.AddSystem<PointerRouter>(context).
class PointerRouter : public FrameSystem {
public:
    static constexpr float UiPriority = 1000.0f;
    // While the application is paused only what is drawn over the paused
    // game (a system overlay: an ad, a dialog, at this and up) is touched.
    static constexpr float PausedPriority = 2000.0f;

    explicit PointerRouter(Context& context) : _context(context) {}

    // The provider must stay alive until removed. Providers of equal
    // priority are asked in the order they were added.
    void AddProvider(PointerTargetProvider& provider);
    void RemoveProvider(PointerTargetProvider& provider);
    int ProviderCount() const { return static_cast<int>(_providers.size()); }

    void OnFrameBegin() override;

    // What the providers see at a screen point, as one event would.
    std::optional<PointerHit> PickAt(const Vec2& screen);
    // True when a screen-space UI provider claims the point.
    bool IsOverUi(const Vec2& screen);
    // The object a pointer went down on while it is held, else nullptr.
    GameObject* PressedObject(int pointerId) const;
    GameObject* HoveredObject(int pointerId) const;

private:
    struct PointerState {
        int Id = 0;
        Handle<GameObject> Pressed;
        Handle<GameObject> Hovered;
    };
    using Hook = void (*)(Component&, const PointerEvent&);

    PointerState& State(int pointerId);
    const PointerState* FindState(int pointerId) const;
    std::optional<PointerHit> Pick(const Vec2& screen, float minimumPriority);
    void Route(const PointerEvent& raw);
    void Deliver(GameObject* object, const PointerEvent& event, Hook hook);

    Context& _context;
    std::vector<PointerTargetProvider*> _providers; // sorted by priority, highest first, on every pick
    std::vector<PointerState> _states;
};

} // namespace Engine
