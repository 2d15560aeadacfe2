#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "templates/skins/BaseSkin.h"

namespace Kestrune::Shop {

class BaseShopTab;

/// One cell of a shop tab. Selecting an unlocked one equips its skin; a locked one is only highlighted.
/// A cell for which the catalogue has no skin stays locked.
class SkinButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<SkinButton>& fields);

    virtual void Initialize(Engine::Ref<BaseShopTab> tab, int skinId);

    int SkinId() const { return m_SkinId; }
    Engine::Ref<Skins::BaseSkin> GetSkin() const;
    /// As the cell shows them.
    bool IsUnlocked() const { return m_IsUnlocked; }
    bool IsSelected() const { return m_IsSelected; }

    /// Shows what the save record says.
    virtual void UpdateVisual();
    void ActiveVisual(bool unlocked, bool selected);
    void Select();
    void Unselect();
    /// Selects this cell if it is that one, and else unselects it.
    void SelectedButton(Engine::Ref<SkinButton> clicked);
    /// Unlocks the skin.
    void RandomUnlockPicked();

protected:
    virtual void OnClick();

private:
    Engine::Ref<Engine::SceneObject> m_LockedObject;
    Engine::Ref<Engine::SceneObject> m_UnlockedObject;
    Engine::Ref<Engine::SceneObject> m_SelectedObject;
    Engine::Ref<Engine::SceneObject> m_LockText;
    Engine::Ref<Engine::Image> m_VisualSkin;
    Engine::Ref<Engine::Button> m_Button;

    Engine::Ref<BaseShopTab> m_BaseTab;
    int m_SkinId = -1;
    bool m_IsUnlocked = false;
    bool m_IsSelected = false;
};

}  // namespace Kestrune::Shop
