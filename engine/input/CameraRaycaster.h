#pragma once

#include "engine/input/PointerTargetProvider.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {

class PointerRouter;

// Lets a camera take pointer events: put it on the camera's object. It
// registers with the scene's PointerRouter while enabled, is asked in the
// order of camera depth (front first) and finds the nearest collider under
// the pointer with the physics world, on the layers of EventMask that the
// camera also sees.
class CameraRaycaster : public Component, public PointerTargetProvider {
public:
    std::uint32_t EventMask = 0xffffffffu;

    float PointerPriority() const override;
    std::optional<PointerHit> PickAt(const Vec2& screen) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerRouter* _router = nullptr;
};

} // namespace Engine
