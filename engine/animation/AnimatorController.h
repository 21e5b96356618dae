#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The states of an animator, its parameters and the transitions between
// states. Built once in code and shared, unchanged, by every animator that
// plays it.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string Name;
        ParameterType Type = ParameterType::Float;
        float DefaultValue = 0.0f; // a bool is true when not 0
    };
    struct State {
        std::string Name;
        // Shared: clips are immutable assets that many states and
        // controllers may play.
        std::shared_ptr<const AnimationClip> Clip;
        float Speed = 1.0f;
        // A float parameter multiplying the speed ("Direction"), or empty.
        std::string SpeedParameter;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string Parameter;
        ConditionMode Mode = ConditionMode::If;
        float Threshold = 0.0f;
    };
    struct Transition {
        std::string From; // empty: from any state
        std::string To;
        std::vector<Condition> Conditions;
        bool HasExitTime = false;
        float ExitTime = 1.0f; // normalized time of From that must be reached
    };

    AnimatorController& AddState(State state);
    AnimatorController& AddParameter(Parameter parameter);
    AnimatorController& AddTransition(Transition transition);
    // The first state added is the default unless set.
    AnimatorController& SetDefaultState(std::string name);

    const State* FindState(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;
    const State* DefaultState() const;
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Transition>& Transitions() const { return _transitions; }

private:
    std::vector<State> _states;
    std::vector<Parameter> _parameters;
    std::vector<Transition> _transitions;
    std::string _defaultState;
};

} // namespace Engine
