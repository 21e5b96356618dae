#pragma once

namespace Engine {

// An engine subsystem the frame loop drives (physics, picking, rendering).
// Systems run in the order they were added, around the component hooks.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;

    // After input is read, before any component hook of the frame.
    virtual void OnFrameBegin() {}
    // Once per fixed step, after the components' FixedUpdate.
    virtual void OnFixedStep(float /*step*/) {}
    // After LateUpdate.
    virtual void OnLateUpdate() {}
    // Draws the frame (nothing in headless runs unless asked).
    virtual void OnRender() {}
    // After destroyed objects are gone.
    virtual void OnFrameEnd() {}
};

} // namespace Engine
