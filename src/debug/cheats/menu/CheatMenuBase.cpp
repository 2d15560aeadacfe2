/*
 * Ties a row to its cheat by an index into the menu's list. `TriggerCheat` hands that index and a
 * value back to the menu, so `Initialize` must have run before the first trigger.
 */
#include "debug/cheats/menu/CheatMenuBase.h"

#include "debug/cheats/menu/CheatMenuCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrune::Cheats {

using namespace Engine;

void CheatMenuBase::Describe(Fields<CheatMenuBase>& fields) {
    fields.Add("m_CheatName", &CheatMenuBase::m_CheatName);
}

void CheatMenuBase::Initialize(Ref<CheatMenuCanvas> menu, int index, const std::string& name) {
    m_CheatMenu = menu;
    m_Index = index;
    m_CheatName->SetText(name);
    Object().SetName(name);
}

Ref<Button> CheatMenuBase::FirstButtonUnder(const SceneObject& object) {
    // Inactive buttons count too, because a row may be set up while it or the button's parent is
    // switched off.
    return object.GetComponentInChildren<Button>(Inactive::Include);
}

void CheatMenuBase::TriggerCheat(const CheatValue& value) const {
    m_CheatMenu->OnTriggerCheat(m_Index, value);
}

}  // namespace Kestrune::Cheats
