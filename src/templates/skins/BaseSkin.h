#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "templates/skins/SkinUnlockMethod.h"

namespace Kestrune::Skins {

/// A look that the player can own. Whether they do is in the save record.
class BaseSkin : public Engine::Asset {
public:
    static void Describe(Engine::Fields<BaseSkin>& fields);

    SkinUnlockMethod UnlockMethod() const { return m_UnlockMethod; }
    /// For a cell of the shop.
    Engine::Ref<Engine::Sprite> PreviewSprite() const { return m_PreviewSprite; }
    /// A template, for the shop's preview area.
    Engine::Ref<Engine::SceneObject> PreviewObject() const { return m_PreviewObject; }
    bool IsUnlocked() const;

    /// The player has chosen this skin. Recording that in `BaseData::CurrentSkinId` is the game's business.
    virtual void Equip() = 0;
    virtual void Unlock();
    virtual int GetDisplayedIndex() const { return m_ID; }
    /// What the save record and the events know it by.
    virtual int GetID() const { return m_ID + static_cast<int>(m_UnlockMethod); }

private:
    int m_ID = -1;  ///< Its index among the skins of its unlock method, from 0.
    SkinUnlockMethod m_UnlockMethod = SkinUnlockMethod::ByDefault;
    Engine::Ref<Engine::Sprite> m_PreviewSprite;
    Engine::Ref<Engine::SceneObject> m_PreviewObject;
};

}  // namespace Kestrune::Skins
