#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Methods.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

/// On or off; a click flips it.
/// Stored: "isOn", "group", "onValueChanged", and the objects "whenOn" and "whenOff", each active only in that state.
class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    Event<bool> OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    /// The last toggle that is on in a group stays on, unless the group allows switching off.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Ref<ToggleGroup> Group() const { return m_Group; }

    void OnPointerClick(const PointerData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void JoinGroup();
    void SwitchOthersOff(bool notify);
    void ShowState();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<SceneObject> m_WhenOn;
    Ref<SceneObject> m_WhenOff;
    std::vector<BoundCall> m_OnValueChanged;
};

}  // namespace Engine
