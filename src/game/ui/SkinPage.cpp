/*
 * Binds the skins of one unlock method to the cells of a grid. Initialize builds the button list
 * that the refresh and the counts work on, so before it runs they find no skins. The two static
 * events of the player data bring the cells up to date.
 */
#include "game/ui/SkinPage.h"

#include "engine/scene/Transform.h"
#include "game/data/DataManager.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void SkinPage::Describe(Fields<SkinPage>& fields) {
    fields.Add("m_UnlockMethod", &SkinPage::m_UnlockMethod);
    fields.Add("m_SkinGrid", &SkinPage::m_SkinGrid);
}

void SkinPage::OnCreate() {
    Data::PlayerData::OnSkinUnlocked.Subscribe(this, &SkinPage::RefreshStatuses);
    Data::PlayerData::OnSkinEquipped.Subscribe(this, &SkinPage::RefreshStatuses);
}

void SkinPage::Initialize() {
    const auto skins = Data::DataManager::GetSkinsByUnlockMethod(m_UnlockMethod);
    m_Buttons.clear();
    // With five skins, cells 0 to 4 are shown and 5 to 8 hidden. The grid needs nine children, and
    // a tenth skin would get no cell.
    for (int i = 0; i < SKINS_PER_PAGE; ++i) {
        SceneObject& cell = m_SkinGrid->Child(i).Object();
        cell.SetActive(i < std::ssize(skins));
        // ActiveSelf reads the cell's own flag, set just above, so the page can be filled while a
        // parent is switched off.
        if (cell.ActiveSelf()) m_Buttons.emplace_back(cell.GetComponent<SkinButton>())->Initialize(skins[i]);
    }
}

void SkinPage::RefreshStatuses() {
    for (const Ref<SkinButton>& button : m_Buttons) button->RefreshStatus();
}

std::vector<Ref<SkinButton>> SkinPage::LockedSkins() const {
    std::vector<Ref<SkinButton>> locked = m_Buttons;
    std::erase_if(locked, [](const Ref<SkinButton>& button) { return button->Skin()->Unlocked; });
    return locked;
}

// Counts only skins that have a cell: five buttons with two locked give three.
int SkinPage::UnlockedSkinCount() const {
    return static_cast<int>(m_Buttons.size() - LockedSkins().size());
}

}  // namespace tarnwick::ZUB::UI
