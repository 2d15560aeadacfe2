#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

class Registry;

/// Runs the state machine of its "controller": in each update it takes the first transition of its state that holds.
/// The states' behaviours do the moving, usually with tweens. An unknown parameter raises `KeyNotFoundError`.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields) { fields.Add("controller", &Animator::m_Controller); }
    static void Register(Registry& registry);

    const AnimatorController& Controller() const { return *m_Controller; }
    /// Empty before the start.
    const std::string& StateName() const { return m_State; }

    /// A parameter of any type as a number.
    double Get(std::string_view name) const;
    void Set(std::string_view name, double value);

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { Set(name, true); }
    void ResetTrigger(std::string_view name) { Set(name, false); }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Enter(const std::string& state);
    void Notify(void (StateMachineBehaviour::*callback)(Animator&));

    Ref<AnimatorController> m_Controller;
    std::map<std::string, double, std::less<>> m_Values;  ///< Of the parameters that have been set.
    std::string m_State;
};

}  // namespace Engine
