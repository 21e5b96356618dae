#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Plays the states of a controller on its object: advances the current
// state's clip each frame in game time (so time scale 0 stops it) or in
// unscaled time, poses the object, raises the clip's events as their
// normalized times pass, and follows transitions when their conditions
// hold. There is one layer; the layer arguments exist for callers that
// name layer 0.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::isfinite(speed) ? speed : 1.0f; }
    UpdateMode Mode() const { return _mode; }
    void SetUpdateMode(UpdateMode mode) { _mode = mode; }

    bool HasState(std::string_view name, int layer = 0) const;
    bool HasParameter(std::string_view name) const;
    // Starts the state at once from the normalized time; an unknown state
    // is refused with a warning.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Empty while there is no state.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Counts up past 1 as a looping state repeats.
    float NormalizedTime() const { return _normalizedTime; }
    // Seconds one pass of the current state takes at its present speed.
    float CurrentStateLength() const;

    // Advances by the given seconds at once, as a frame would.
    void Evaluate(float deltaTime);

    // A clip event passed; the key may be empty. Raised during Update.
    Event<const std::string&> AnimationEventRaised;

protected:
    void Update() override;

private:
    struct Value {
        std::string Name;
        AnimatorController::ParameterType Type;
        float Number = 0.0f;
    };
    Value* FindValue(std::string_view name, AnimatorController::ParameterType type);
    const Value* FindValue(std::string_view name) const;
    float EffectiveSpeed() const;
    void Enter(const AnimatorController::State& state, float normalizedTime);
    void RaiseEvents(float from, float to);
    bool TryTransition();
    void Pose();

    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorController::State* _state = nullptr;
    std::vector<Value> _values;
    float _normalizedTime = 0.0f;
    bool _fresh = true; // events at time 0 fire on the first update of a state
    std::uint64_t _stateSerial = 0;
    float _speed = 1.0f;
    UpdateMode _mode = UpdateMode::Normal;
};

} // namespace Engine
