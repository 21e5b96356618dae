#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace FitInTheSuitcaseMiniGame {

class ObjectToFit;

// The finger's hold on an item outside the suitcase: pressed, the item
// lifts to a drag plane a little above where it lay and follows the finger
// across it (a little ahead, so the finger does not hide it); let go over
// its own slot it drops in, anywhere else it slides back.
class DragObject : public Engine::Component {
public:
    static constexpr float DragHeight = 0.35f;
    static constexpr float AheadOfFinger = 0.2f;

    void SetLinks(ObjectToFit* objectToFit, Engine::Camera* camera) {
        _objectToFit = objectToFit;
        _cam = camera;
    }
    bool IsHeld() const { return _held; }
    // The height of the drag plane, known from the item's first frame on.
    float FixedY() const { return _fixedY; }
    bool HasStarted() const { return _started; }

protected:
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    Engine::Camera* _cam = nullptr;
    float _fixedY = 0.0f;
    float _mZCoord = 0.0f;
    Engine::Vec3 _mOffset{0.0f};
    ObjectToFit* _objectToFit = nullptr;
    // Only the pointer that picked the item up moves it and lets it go.
    bool _held = false;
    int _pointerId = -1;
    bool _started = false;
};

} // namespace FitInTheSuitcaseMiniGame
