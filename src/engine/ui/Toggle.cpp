/*
 * Keeps an on/off state, shows it through two objects and keeps the toggles of a group exclusive.
 * Clicks and setters meet in Set(), which settles the group, then the objects, then the listeners.
 * A toggle belongs to its group's list from OnEnable() to OnDisable().
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/BoundCalls.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("isOn", &Toggle::m_IsOn);
    fields.Add("group", &Toggle::m_Group);
    fields.Add("whenOn", &Toggle::m_WhenOn);
    fields.Add("whenOff", &Toggle::m_WhenOff);
    fields.Add("onValueChanged", &Toggle::m_OnValueChanged);
}

void Toggle::OnPointerClick(const PointerData&) {
    if (IsUsable()) SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup();
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (m_Group) std::erase(m_Group->m_Toggles, Ref<Toggle>(this));
}

void Toggle::JoinGroup() {
    if (!m_Group) return;
    m_Group->m_Toggles.push_back(this);
    // A toggle that arrives switched on wins over those already in the group.
    if (m_IsOn) SwitchOthersOff(true);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) return;
    // Stored before the group is asked: the others may then go off because ActiveToggle() finds
    // this one, while the last one going off finds none and is restored silently.
    m_IsOn = on;
    if (m_Group && IsActiveAndEnabled()) {
        if (on) {
            SwitchOthersOff(notify);
        } else if (!m_Group->AllowSwitchOff() && !m_Group->ActiveToggle()) {
            m_IsOn = true;
            return;
        }
    }
    ShowState();
    if (!notify) return;
    CallAll(m_OnValueChanged, this, on);
    OnValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    // Loops over a copy, since listeners may enable or disable toggles and so change the list.
    for (const Ref<Toggle>& other : std::vector(m_Group->m_Toggles)) {
        if (other && other.Get() != this) other->Set(false, notify);
    }
}

void Toggle::ShowState() {
    if (m_WhenOn) m_WhenOn->SetActive(m_IsOn);
    if (m_WhenOff) m_WhenOff->SetActive(!m_IsOn);
}

}  // namespace Engine
