#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/SingletonBehaviour.h"
#include "templates/skins/BaseSkin.h"

namespace Kestrune::Skins {

/// The scene's catalogue of skins. Every query answers in the catalogue's order.
class SkinManager : public Core::Singletons::SingletonBehaviour<SkinManager> {
public:
    using List = std::vector<Engine::Ref<BaseSkin>>;

    static void Describe(Engine::Fields<SkinManager>& fields);

    /// With the id of the skin that the shop has equipped.
    Engine::Event<int> OnSkinChanged;
    /// With the id, which the save record holds by then.
    Engine::Event<int> OnSkinUnlocked;

    const List& SkinList() const { return m_SkinList; }
    void SetSkinList(List skins) { m_SkinList = std::move(skins); }

    /// False when no skin has that id.
    Engine::Ref<BaseSkin> GetSkin(int id) const;
    List GetSkins(SkinUnlockMethod method) const;
    List GetLockedSkins() const;
    List GetLockedSkins(SkinUnlockMethod method) const;
    /// False when none is locked.
    virtual Engine::Ref<BaseSkin> GetRandomLockedSkin(SkinUnlockMethod method) const;

private:
    List m_SkinList;
};

}  // namespace Kestrune::Skins
