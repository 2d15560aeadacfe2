#pragma once

#include <vector>

#include "debug/cheats/menu/CheatMenuBase.h"

namespace Engine {
class Dropdown;
}

namespace Kestrune::Cheats {

/// Passes its cheat the chosen asset: at every change, and at a click on its button if the attribute asks for one.
class CheatMenuDropdown final : public CheatMenuBase {
public:
    /// Assets with this in their name are not offered.
    static constexpr const char* DATA_ASSET_TYPE_REMOVE_NAME = "DEMO_";

    static void Describe(Engine::Fields<CheatMenuDropdown>& fields);

    void SetUp(const CheatAttributeBase& attribute) override;

private:
    void TriggerSelection() const;

    Engine::Ref<Engine::Dropdown> m_DropDown;
    Engine::Ref<Engine::SceneObject> m_ButtonTriggerParent;
    std::vector<Engine::Ref<Engine::Asset>> m_ObjectList;
};

}  // namespace Kestrune::Cheats
