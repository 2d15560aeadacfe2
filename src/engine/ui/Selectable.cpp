/*
 * Turns pointer events and the control's settings into a look. The events only keep counts of
 * hovering and pressing pointers; `RefreshLook` then derives the whole look from the present
 * state, so it can be called at any time and repeated without effect. Two flags remember what was
 * last applied, for the changes that must not be made twice.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

bool GroupsAllowUse(Ref<Transform> transform) {
    for (; transform; transform = transform->Parent()) {
        const CanvasGroup* group = FindEnabled<CanvasGroup>(transform->Object());
        // Tested before the group's wish to ignore its parents, so such a group can still forbid
        // use itself. A disabled group has no say.
        if (group && !group->Interactable()) return false;
        if (group && group->IgnoresParentGroups()) break;
    }
    return true;
}

}  // namespace

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::m_Interactable);
    fields.Add("targetGraphic", &Selectable::m_TargetGraphic);
    fields.Add("normalColor", &Selectable::m_NormalColor);
    fields.Add("hoverColor", &Selectable::m_HoverColor);
    fields.Add("pressedColor", &Selectable::m_PressedColor);
    fields.Add("disabledColor", &Selectable::m_DisabledColor);
    fields.Add("pressTarget", &Selectable::m_PressTarget);
    fields.Add("pressOffset", &Selectable::m_PressOffset);
}

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    RefreshLook();
}

bool Selectable::IsUsable() const {
    return IsActiveAndEnabled() && m_Interactable && GroupsAllowUse(GetTransform());
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return m_TargetGraphic ? m_TargetGraphic : GetComponent<Graphic>();
}

void Selectable::RefreshLook() {
    const bool usable = IsUsable();
    const bool pressed = usable && IsPressed();
    // A control that is switched off does not count as disabled here, and falls back to the normal
    // colour.
    const bool disabled = !usable && IsActiveAndEnabled();
    const Color shared = disabled ? m_DisabledColor : Color::White();
    if (std::exchange(m_LooksDisabled, disabled) != disabled) {
        for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Inactive::Include)) {
            // Graphics of a control nested in this one are left to that control.
            if (graphic->GetComponentInParent<Selectable>().Get() == this) graphic->SetTint(shared);
        }
    }
    if (const Ref<Graphic> graphic = TargetGraphic()) {
        // Comes after the loop, which gave the target the shared tint alone.
        graphic->SetTint(shared * (pressed ? m_PressedColor : usable && m_Hovers > 0 ? m_HoverColor : m_NormalColor));
    }
    // The offset is added once and taken back once, relative to the present position, so that
    // moves made meanwhile survive.
    if (m_PressTarget && std::exchange(m_TargetIsMoved, pressed) != pressed) {
        m_PressTarget->SetAnchoredPosition(m_PressTarget->AnchoredPosition() +
                                           (pressed ? m_PressOffset : -m_PressOffset));
    }
}

void Selectable::OnPointerEnter(const PointerData&) {
    ++m_Hovers;
    RefreshLook();
}

void Selectable::OnPointerExit(const PointerData&) {
    // Stays at 0 when the count was cleared by disabling and the exit comes later.
    m_Hovers = std::max(m_Hovers - 1, 0);
    RefreshLook();
}

void Selectable::OnPointerDown(const PointerData&) {
    // An earlier handler of the same event may have disabled this one, which has already cleared
    // its counts.
    if (IsActiveAndEnabled()) ++m_Presses;
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerData&) {
    m_Presses = std::max(m_Presses - 1, 0);
    RefreshLook();
}

void Selectable::OnEnable() {
    RefreshLook();
}

void Selectable::OnDisable() {
    // Cleared before the refresh, so that a pressed control moves its target back.
    m_Hovers = m_Presses = 0;
    RefreshLook();
}

}  // namespace Engine
