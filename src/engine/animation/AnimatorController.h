#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// The parameters and states of an `Animator`, which starts in the first state.
///
///     {"type": "AnimatorController",
///      "parameters": [{"name": "hit", "type": "Trigger"}, {"name": "health", "type": "Int", "default": 3}],
///      "states": [{"name": "Idle", "transitions": [{"to": "Hurt", "when": "hit"}]},
///                 {"name": "Hurt", "behaviours": ["Flash"], "transitions": [{"to": "Idle", "when": "health"}]}]}
class AnimatorController final : public Asset {
public:
    struct Parameter {
        static void Describe(Fields<Parameter>& fields);

        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        double defaultValue = 0.0;  ///< 1 and 0 stand for true and false.
    };

    /// Taken when the parameter is above the threshold; with "not", when it is not.
    struct Transition {
        static void Describe(Fields<Transition>& fields);

        std::string to;
        std::string when;
        double above = 0.0;
        bool negated = false;
    };

    struct State {
        static void Describe(Fields<State>& fields);

        std::string name;
        std::vector<Ref<StateMachineBehaviour>> behaviours;
        std::vector<Transition> transitions;
    };

    static void Describe(Fields<AnimatorController>& fields);

    const std::vector<Parameter>& Parameters() const { return m_Parameters; }
    const std::vector<State>& States() const { return m_States; }

    /// These raise `KeyNotFoundError`.
    const Parameter& ParameterNamed(std::string_view name) const;
    const State& StateNamed(std::string_view name) const;

private:
    void Check();

    std::vector<Parameter> m_Parameters;
    std::vector<State> m_States;
};

}  // namespace Engine
