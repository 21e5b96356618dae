#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace UI {

// The drawn hand that shows a move, as the tutorial gate drives it; the
// tutorial hand overlay is the one that draws it.
class TutorialHand {
public:
    enum class HandActionType { Free = 0, Drag = 1, Click = 2 };
    enum class LoopType { None = 0, Normal = 1, PingPong = 2 };
    struct HandMovementData {
        Engine::Camera* RenderingCam = nullptr;
        HandActionType ActionType = HandActionType::Click;
        Engine::Vec3 StartWorldPos{0.0f};
        Engine::Vec3 EndWorldPos{0.0f};
        LoopType Loop = LoopType::Normal;
        float Time = 1.0f;
        // What the hand first points at (the object a drag starts on), for
        // the trace's rectangles; nullptr: a bare point.
        const Engine::GameObject* Target = nullptr;
    };

    virtual ~TutorialHand() = default;
    virtual void DoHandMovement(const HandMovementData& data) = 0;
    virtual void HideHand() = 0;
};

} // namespace UI
