/*
 * Offers a list of assets by name and passes the chosen one to the cheat. `SetUp` fills the
 * options and `m_ObjectList` side by side, and `TriggerSelection` uses the dropdown's value as an
 * index into that list.
 */
#include "debug/cheats/menu/CheatMenuDropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

namespace Kestrune::Cheats {

using namespace Engine;

void CheatMenuDropdown::Describe(Fields<CheatMenuDropdown>& fields) {
    fields.Inherit<CheatMenuBase>();
    fields.Add("m_DropDown", &CheatMenuDropdown::m_DropDown);
    fields.Add("m_ButtonTriggerParent", &CheatMenuDropdown::m_ButtonTriggerParent);
}

void CheatMenuDropdown::SetUp(const CheatAttributeBase& attribute) {
    // An attribute of another kind throws `std::bad_cast` here, before anything is changed.
    const auto& dropdown = dynamic_cast<const DropdownCheatAttribute&>(attribute);
    std::vector<std::string> names;
    for (const Ref<Asset> asset : dropdown.ObjectList()) {
        if (asset->Name().find(DATA_ASSET_TYPE_REMOVE_NAME) != std::string::npos) continue;
        // Both lists skip the same assets, so their indices agree. From "A", "DEMO_B" and "C",
        // option 1 is "C" in both.
        m_ObjectList.push_back(asset);
        names.push_back(asset->Name());
    }
    m_DropDown->SetOptions(std::move(names));
    m_DropDown->OnValueChanged.Subscribe(this, &CheatMenuDropdown::TriggerSelection);

    m_ButtonTriggerParent->SetActive(dropdown.AddAnotherButtonToTriggerCheat());
    FirstButtonUnder(*m_ButtonTriggerParent)->OnClick.Subscribe(this, &CheatMenuDropdown::TriggerSelection);
}

void CheatMenuDropdown::TriggerSelection() const {
    // With no asset left to offer, a click does nothing.
    if (!m_ObjectList.empty()) TriggerCheat(m_ObjectList.at(m_DropDown->Value()));
}

}  // namespace Kestrune::Cheats
