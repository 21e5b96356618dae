#pragma once

#include "engine/core/Math.h"
#include "game/minigames/framework/PlayerInputBase.h"

namespace Engine {
class Camera;
}

namespace FillTheSack {

class MoneySack;

// The whole screen as one touch area: the first press starts the pour, and
// the finger's x steers the sack every frame after.
class BGButtonEventHandler : public InputControllers::PlayerInputBase {
public:
    static constexpr float POSITION_Y_OFFSET = 0.85f;

    void SetLinks(MoneySack* moneySack, Engine::Camera* mainCamera) {
        _moneySack = moneySack;
        _mainCamera = mainCamera;
    }

    const Engine::Vec2& TargetMovementPosition() const { return _targetMovementPosition; }

protected:
    void Start() override;
    void Update() override;
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent&) override {}
    void InitOnActivate() override {}

private:
    MoneySack* _moneySack = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    Engine::Vec2 _targetMovementPosition{0.0f};
    float _smoothDampTime = 0.1f;
    float _positionY = 0.0f;
};

} // namespace FillTheSack
