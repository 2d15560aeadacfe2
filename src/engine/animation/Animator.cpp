/*
 * Steps through a state machine whose definition lies in the controller, while the parameter
 * values and the current state belong to the animator. Values that are set wait in m_Values until
 * the next update, which tests the current state's transitions in order. A change of state tells
 * the old state's behaviours first, and then the new one's.
 */
#include "engine/animation/Animator.h"

#include "engine/app/Registry.h"
#include "engine/core/Log.h"

namespace Engine {

void Animator::Register(Registry& registry) {
    // The names stand in the order of the enum's members, so a new type needs the same place in
    // both.
    registry.AddEnum<AnimatorParameterType>({"Float", "Int", "Bool", "Trigger"});
    registry.AddAsset<AnimatorController>();
    registry.AddComponent<Animator>();
}

double Animator::Get(std::string_view name) const {
    const auto found = m_Values.find(name);
    // A parameter that was never set has the controller's default. Set stores only names that the
    // controller knows, so an unknown name always ends in ParameterNamed, which throws.
    return found == m_Values.end() ? m_Controller->ParameterNamed(name).defaultValue : found->second;
}

void Animator::Set(std::string_view name, double value) {
    // The lookup comes first, so an unknown name throws before anything is stored.
    m_Values[m_Controller->ParameterNamed(name).name] = value;
}

void Animator::OnStart() {
    // Without a controller or states, m_State stays empty, and OnUpdate then does nothing.
    if (m_Controller && !m_Controller->States().empty()) Enter(m_Controller->States().front().name);
}

void Animator::OnUpdate() {
    if (m_State.empty()) return;
    for (const auto& transition : m_Controller->StateNamed(m_State).transitions) {
        // Skips a transition that doesn't hold. With a threshold of 0, a value of 1 takes a plain
        // transition and skips a negated one; a value of 0 isn't above it, so there it is the
        // other way round.
        if ((Get(transition.when) > transition.above) == transition.negated) continue;
        // Reset before the callbacks run, so that a behaviour which sets the same trigger again
        // doesn't lose it.
        if (m_Controller->ParameterNamed(transition.when).type == AnimatorParameterType::Trigger) {
            ResetTrigger(transition.when);
        }
        // Must come before Enter, because Notify goes by m_State, which still names the old state
        // here. The return then allows one transition per update at most.
        Notify(&StateMachineBehaviour::OnStateExit);
        return Enter(transition.to);
    }
}

void Animator::Enter(const std::string& state) {
    m_State = state;
    Notify(&StateMachineBehaviour::OnStateEnter);
}

void Animator::Notify(void (StateMachineBehaviour::*callback)(Animator&)) {
    for (const auto behaviour : m_Controller->StateNamed(m_State).behaviours) {
        Guarded(this, [&] { ((*behaviour).*callback)(*this); });
    }
}

}  // namespace Engine
