/*
 * Runs a state machine over a shared, read-only controller, while this animator keeps its own
 * parameter values in _values. A step goes from Update to Evaluate, which advances time, poses the
 * object, raises the clip's events and then looks for one transition. States are entered through
 * Enter, which bumps _stateSerial. Event handlers may change the state in the middle of a step, so
 * code that runs after a raise compares the serial before it goes on. Until SetController or Play
 * has entered a state, a step does nothing.
 */
#include "engine/animation/Animator.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Engine {

using Type = AnimatorController::ParameterType;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    // _state points into the old controller's states, which the assignment above may have freed.
    _state = nullptr;
    if (_controller == nullptr) {
        return;
    }
    for (const auto& parameter : _controller->Parameters()) {
        // Copied per animator, so setting a parameter here leaves others on the same controller
        // alone.
        _values.push_back(Value{parameter.Name, parameter.Type, parameter.DefaultValue});
    }
    if (const auto* state = _controller->DefaultState()) {
        Enter(*state, 0.0f);
    }
}

bool Animator::HasState(std::string_view name, int layer) const {
    return layer == 0 && _controller != nullptr && _controller->FindState(name) != nullptr;
}

bool Animator::HasParameter(std::string_view name) const { return FindValue(name) != nullptr; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorController::State* state =
        layer == 0 && _controller != nullptr ? _controller->FindState(stateName) : nullptr;
    if (state == nullptr) {
        Ctx().GetLog().Warning("Animator has no state of that name; play ignored");
        return;
    }
    // NaN or infinity would spoil every later time sum. A start of 2.25 on a looping clip poses it
    // at 0.25.
    Enter(*state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

Animator::Value* Animator::FindValue(std::string_view name, Type type) {
    for (Value& value : _values) {
        if (value.Name == name) {
            // A Bool request also accepts a Trigger, so SetBool can work one, but not the other
            // way round. A name match of another type gives null, and the setters then do nothing.
            return value.Type == type || (type == Type::Bool && value.Type == Type::Trigger) ? &value : nullptr;
        }
    }
    return nullptr;
}

// Ignores the type, as the getters and the transition conditions compare plain numbers.
const Animator::Value* Animator::FindValue(std::string_view name) const {
    for (const Value& value : _values) {
        if (value.Name == name) {
            return &value;
        }
    }
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* value = FindValue(name, Type::Trigger)) {
        // Stays raised from step to step until a taken transition that tests it, or ResetTrigger,
        // puts it back to 0.
        value->Number = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* value = FindValue(name, Type::Trigger)) {
        value->Number = 0.0f;
    }
}

void Animator::SetFloat(std::string_view name, float v) {
    if (Value* value = FindValue(name, Type::Float)) {
        value->Number = std::isfinite(v) ? v : 0.0f;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Value* value = FindValue(name);
    return value != nullptr ? value->Number : 0.0f;
}

void Animator::SetBool(std::string_view name, bool v) {
    if (Value* value = FindValue(name, Type::Bool)) {
        value->Number = v ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

void Animator::SetInteger(std::string_view name, int v) {
    if (Value* value = FindValue(name, Type::Int)) {
        // Floats hold whole numbers exactly up to 16777216 in magnitude; beyond that GetInteger
        // may return a rounded value.
        value->Number = static_cast<float>(v);
    }
}

int Animator::GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

const std::string& Animator::CurrentStateName() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return _state != nullptr ? _state->Name : none;
}

float Animator::EffectiveSpeed() const {
    if (_state == nullptr) {
        return 0.0f;
    }
    float speed = _speed * _state->Speed;
    if (!_state->SpeedParameter.empty()) {
        // A parameter that does not exist reads as 0 and so stops the state. With speeds 2 and 0.5
        // and a parameter of -1, the result is -1, which plays backwards.
        speed *= GetFloat(_state->SpeedParameter);
    }
    return speed;
}

float Animator::CurrentStateLength() const {
    if (_state == nullptr || _state->Clip == nullptr) {
        return 0.0f;
    }
    const float speed = std::abs(EffectiveSpeed());
    // A 3 s clip at speed 1.5 takes 2 s. A stopped state reports the plain clip length instead of
    // dividing by zero.
    return speed > 0.0f ? _state->Clip->Length / speed : _state->Clip->Length;
}

// Keeps a pointer to the state, so it must belong to _controller. Entering the current state again
// also counts as a change: its events at the start can fire anew and the serial moves on.
void Animator::Enter(const AnimatorController::State& state, float normalizedTime) {
    _state = &state;
    _normalizedTime = normalizedTime;
    _fresh = true;
    ++_stateSerial;
}

void Animator::Update() {
    const Time& time = Ctx().GetTime();
    Evaluate(_mode == UpdateMode::UnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void Animator::Evaluate(float deltaTime) {
    // Written as a negated test so that NaN is refused along with negative steps.
    if (_state == nullptr || !(deltaTime >= 0.0f)) {
        return;
    }
    const std::uint64_t serial = _stateSerial;
    const float length = _state->Clip != nullptr ? _state->Clip->Length : 0.0f;
    const float from = _normalizedTime;
    if (length > 0.0f) {
        // Half a second at speed 1 in a 2 s clip adds 0.25.
        _normalizedTime += deltaTime * EffectiveSpeed() / length;
    } else {
        // With no clip or no length the state counts as finished at once, so an exit time of 1 or
        // less is met.
        _normalizedTime = 1.0f;
    }
    if (_state->Clip == nullptr || !_state->Clip->Loop || _normalizedTime < 0.0f) {
        // A one-shot state holds at its ends; time keeps counting for exit times.
        _normalizedTime = std::max(_normalizedTime, 0.0f);
    }
    // Posed before the events, so handlers see the object as it stands at the new time.
    Pose();
    RaiseEvents(from, _normalizedTime);
    if (serial != _stateSerial) {
        return; // an event handler played another state
    }
    // Reached only when no handler entered a state; otherwise the new state would lose its events
    // at the start.
    _fresh = false;
    if (TryTransition()) {
        // Shows the target's first frame in this same step. Its events at time 0 wait for the next
        // one, as Enter left _fresh set.
        Pose();
    }
}

void Animator::Pose() {
    if (_state == nullptr || _state->Clip == nullptr) {
        return;
    }
    const AnimationClip& clip = *_state->Clip;
    float t = _normalizedTime;
    // A looping time of 2.25 becomes 0.25; a one-shot time past 1 holds the last frame.
    t = clip.Loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    clip.Sample(Owner(), t * clip.Length);
}

void Animator::RaiseEvents(float from, float to) {
    if (_state->Clip == nullptr || _state->Clip->Events().empty() || (from == to && !_fresh)) {
        return;
    }
    const AnimationClip& clip = *_state->Clip;
    const std::uint64_t serial = _stateSerial;
    // Which passes of the clip the step covers; a one-shot clip has one.
    const bool forward = to >= from;
    const float low = forward ? from : to;
    const float high = forward ? to : from;
    // A looping step from 0.8 to 2.1 covers passes 0 to 2. An event at 0.5 is tried at 0.5, 1.5
    // and 2.5, and only 1.5 lies inside.
    const int firstPass = clip.Loop ? static_cast<int>(std::floor(low)) : 0;
    const int lastPass = clip.Loop ? static_cast<int>(std::floor(high)) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationClip::Event& event : clip.Events()) {
            const float at = static_cast<float>(pass) + event.NormalizedTime;
            // One end of the range is left out, so an event exactly where two steps meet fires
            // once, not twice. A fresh state has no step before it, so its starting point is let
            // in.
            const bool crossed = forward ? (at > low && at <= high) || (_fresh && at == low)
                                         : (at >= low && at < high);
            if (!crossed) {
                continue;
            }
            AnimationEventRaised.Raise(event.Key);
            // The handler may have replaced the controller and freed this clip, so the loop must
            // not touch it again.
            if (serial != _stateSerial || _state == nullptr) {
                return;
            }
        }
    }
}

bool Animator::TryTransition() {
    if (_controller == nullptr || _state == nullptr) {
        return false;
    }
    using Mode = AnimatorController::ConditionMode;
    // The first transition that passes wins, so the order in which they were added is their
    // priority.
    for (const auto& transition : _controller->Transitions()) {
        if (!transition.From.empty() && transition.From != _state->Name) {
            continue;
        }
        if (transition.From.empty() && transition.To == _state->Name) {
            continue; // an any-state transition does not restart its own target
        }
        // Compared with the running time, not the wrapped one: an exit time of 2.5 on a loop waits
        // until halfway through the third pass.
        if (transition.HasExitTime && _normalizedTime < transition.ExitTime) {
            continue;
        }
        if (!transition.HasExitTime && transition.Conditions.empty()) {
            continue;
        }
        bool pass = true;
        // All conditions must hold, and one on an unknown parameter fails.
        for (const auto& condition : transition.Conditions) {
            const Value* value = FindValue(condition.Parameter);
            if (value == nullptr) {
                pass = false;
                break;
            }
            const float v = value->Number;
            switch (condition.Mode) {
            case Mode::If: pass = v != 0.0f; break;
            case Mode::IfNot: pass = v == 0.0f; break;
            case Mode::Greater: pass = v > condition.Threshold; break;
            case Mode::Less: pass = v < condition.Threshold; break;
            case Mode::Equals: pass = v == condition.Threshold; break;
            case Mode::NotEqual: pass = v != condition.Threshold; break;
            }
            if (!pass) {
                break;
            }
        }
        const AnimatorController::State* target = _controller->FindState(transition.To);
        if (!pass || target == nullptr) {
            continue;
        }
        // A transition uses up the triggers it tested.
        for (const auto& condition : transition.Conditions) {
            // Done only once the transition is sure to be taken, so a rejected one leaves its
            // triggers raised. Asking for Trigger keeps Bool parameters untouched.
            if (Value* value = FindValue(condition.Parameter, Type::Trigger)) {
                value->Number = 0.0f;
            }
        }
        Enter(*target, 0.0f);
        return true;
    }
    return false;
}

} // namespace Engine
