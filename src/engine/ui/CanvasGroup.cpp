#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Selectable.h"

namespace Engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_Alpha);
    fields.Add("interactable", &CanvasGroup::m_Interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    fields.Add("ignoreParentGroups", &CanvasGroup::m_IgnoreParentGroups);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) != interactable) RefreshControls();
}

void CanvasGroup::RefreshControls() {
    for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) control->RefreshLook();
}

}  // namespace Engine
