#pragma once

#include "engine/events/Event.h"
#include "game/minigames/framework/PlayerInputBase.h"

#include <array>
#include <functional>

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MetaGames::Wheel {

class Slice;

// A six-slice wheel. A touch on it (press or any drag) asks for a spin, like
// the turn button; a spin turns it two to four times round onto a random
// slice, ticks a haptic per slice passing early in the turn, and lets the
// slice pay out before it reports the turn complete.
class Wheel : public InputControllers::PlayerInputBase {
public:
    static constexpr int SliceCount = 6;
    static constexpr float SpinTime = 3.0f;
    static constexpr float GrowTime = 0.5f;

    Engine::Event<> OnTurnClicked;
    Engine::Event<> OnTurnComplete;

    Engine::GameObject* WheelObject = nullptr;
    std::array<Slice*, SliceCount> Slices{};
    Engine::GameObject* Particles = nullptr;

    // Grows in from nothing; action runs once it is full size.
    void Activate(std::function<void()> action = {});
    // Shrinks away and goes inactive; then runs action.
    void Deactivate(std::function<void()> action = {});
    virtual void RotateWheel();
    void CallRotateComplete() { OnTurnComplete.Raise(); }

    bool IsSpinning() const { return rotateStarted; }
    // The slice of the running (or last) spin.
    Slice* SelectedSlice() const { return _selectedSlice; }

protected:
    void Update() override;
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& /*event*/) override {}
    void InitOnActivate() override {}

    float time = 0.0f;
    int rotationCount = 0;
    int vibrationCount = -1;
    bool rotateStarted = false;
    // The wheel's turn since the last tick, and its angle last frame: a tick
    // sounds as each slice passes, higher the faster the wheel goes.
    float _tickTurn = 0.0f;
    float _lastAngle = 0.0f;

private:
    void PlaySliceTicks();

    Slice* _selectedSlice = nullptr;
};

} // namespace GameMechBehaviours::MetaGames::Wheel
