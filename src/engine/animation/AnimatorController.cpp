/*
 * Describes the controller's data and finds its parameters and states by name. Both lookups share
 * Named, and Check runs them over the transitions after loading, so that a wrong name shows up
 * then and not in the middle of play.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

// Searches from the front, so the first of two items with the same name wins. The result refers
// into the vector and is valid only as long as that stays unchanged.
template <class T>
const T& Named(const std::vector<T>& items, std::string_view name, std::string_view kind) {
    for (const T& item : items) {
        if (item.name == name) return item;
    }
    // The kind only serves the message: a missing state Run gives "The animator controller has no
    // state 'Run'".
    throw KeyNotFoundError(fmt::format("The animator controller has no {} '{}'", kind, name));
}

}  // namespace

void AnimatorController::Parameter::Describe(Fields<Parameter>& fields) {
    fields.Add("name", &Parameter::name);
    fields.Add("type", &Parameter::type);
    // The key is a reserved word in C++, as is "not" below, so these members can't be named like
    // their keys.
    fields.Add("default", &Parameter::defaultValue);
}

void AnimatorController::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("to", &Transition::to);
    fields.Add("when", &Transition::when);
    fields.Add("above", &Transition::above);
    fields.Add("not", &Transition::negated);
}

void AnimatorController::State::Describe(Fields<State>& fields) {
    fields.Add("name", &State::name);
    fields.Add("behaviours", &State::behaviours);
    fields.Add("transitions", &State::transitions);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::m_Parameters);
    fields.Add("states", &AnimatorController::m_States);
    fields.AfterLoad(&AnimatorController::Check);
}

const AnimatorController::Parameter& AnimatorController::ParameterNamed(std::string_view name) const {
    return Named(m_Parameters, name, "parameter");
}

const AnimatorController::State& AnimatorController::StateNamed(std::string_view name) const {
    return Named(m_States, name, "state");
}

// The lookups are made only for the exception they throw, and their results are dropped. A
// transition without a "when" fails too, unless some parameter has an empty name.
void AnimatorController::Check() {
    for (const State& state : m_States) {
        for (const Transition& transition : state.transitions) {
            StateNamed(transition.to);
            ParameterNamed(transition.when);
        }
    }
}

}  // namespace Engine
