#include "engine/ui/Button.h"

#include "engine/ui/BoundCalls.h"

namespace Engine {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("onClick", &Button::m_OnClick);
}

void Button::Click() {
    if (!IsUsable()) return;
    CallAll(m_OnClick, this);
    OnClick.Raise();
}

}  // namespace Engine
