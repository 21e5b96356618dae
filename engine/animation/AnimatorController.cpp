/*
 * Collects states, parameters and transitions through chainable calls, and finds them by name with
 * a scan that returns the first match, so a duplicate name hides the later entry. The pointers
 * handed out aim into the vectors, and a further AddState can move the states, so finish building
 * before an animator plays the controller.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine {

AnimatorController& AnimatorController::AddState(State state) {
    _states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddParameter(Parameter parameter) {
    _parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    _defaultState = std::move(name);
    return *this;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& state : _states) {
        if (state.Name == name) {
            return &state;
        }
    }
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const Parameter& parameter : _parameters) {
        if (parameter.Name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

// A default name that matches no state falls back to the first one added; null means there are no
// states.
const AnimatorController::State* AnimatorController::DefaultState() const {
    if (const State* state = FindState(_defaultState)) {
        return state;
    }
    return _states.empty() ? nullptr : &_states.front();
}

} // namespace Engine
