#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/ArtPalette.h"
#include "game/ui/SkinButton.h"

namespace tarnwick::ZUB::UI {

/// The skins of one unlock method, in the order of the catalogue.
class SkinPage : public Engine::Component {
public:
    static constexpr int SKINS_PER_PAGE = 9;

    static void Describe(Engine::Fields<SkinPage>& fields);

    Data::ArtPalette::PaletteUnlockMethod UnlockMethod() const { return m_UnlockMethod; }
    std::vector<Engine::Ref<SkinButton>> LockedSkins() const;
    int UnlockedSkinCount() const;

    /// Gives each cell a skin and hides the cells that are left over.
    void Initialize();
    void RefreshStatuses();

private:
    void OnCreate() override;

    Data::ArtPalette::PaletteUnlockMethod m_UnlockMethod = Data::ArtPalette::PaletteUnlockMethod::Gift;
    Engine::Ref<Engine::Transform> m_SkinGrid;
    std::vector<Engine::Ref<SkinButton>> m_Buttons;
};

}  // namespace tarnwick::ZUB::UI
