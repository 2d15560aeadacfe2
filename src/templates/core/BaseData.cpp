/*
 * Holds the player's save record, reached through one current instance, and keeps the list of
 * unlocked skins. Skins are stored by id, and a new unlock is announced through the skin manager
 * if there is one.
 */
#include "templates/core/BaseData.h"

#include <algorithm>

#include "engine/core/TypeName.h"
#include "templates/skins/SkinManager.h"

namespace Kestrune::Templates::Core {

void BaseData::Describe(Engine::Fields<BaseData>& fields) {
    fields.Add("Version", &BaseData::Version);
    fields.Add("Coins", &BaseData::Coins);
    fields.Add("SoftCurrency", &BaseData::SoftCurrency);
    fields.Add("HardCurrency", &BaseData::HardCurrency);
    fields.Add("FirstConnection", &BaseData::FirstConnection);
    fields.Add("Haptics", &BaseData::Haptics);
    fields.Add("Sounds", &BaseData::Sounds);
    fields.Add("Music", &BaseData::Music);
    fields.Add("CurrentSkinId", &BaseData::CurrentSkinId);
    fields.Add("UnlockedSkins", &BaseData::UnlockedSkins);
}

BaseData& BaseData::Instance() {
    // Throws instead of returning null, so callers need no check of their own but must wait until
    // a record is loaded.
    if (!s_Instance) throw Engine::NullReferenceError("No save record is loaded: the scene needs a data manager");
    return *s_Instance;
}

BaseData::~BaseData() {
    // Only the current record clears the pointer. Destroying an old one after another has taken
    // its place leaves the new one reachable.
    if (s_Instance == this) s_Instance = nullptr;
}

bool BaseData::HasUnlockedSkin(const Skins::BaseSkin& skin) const {
    return std::ranges::find(UnlockedSkins, skin.GetID()) != UnlockedSkins.end();
}

void BaseData::UnlockSkin(const Skins::BaseSkin& skin) {
    // Keeps ids unique in the list, and a repeated unlock raises no event.
    if (HasUnlockedSkin(skin)) return;
    UnlockedSkins.push_back(skin.GetID());
    // Raised after the id is stored, so listeners already find the skin unlocked. Without a
    // manager the unlock still counts.
    if (const auto manager = Skins::SkinManager::Instance()) manager->OnSkinUnlocked.Raise(skin.GetID());
}

void BaseData::ThrowWrongClass(const std::type_info& wanted) {
    throw Engine::InvalidCastError("The save record is no " + Engine::ShortTypeName(wanted));
}

}  // namespace Kestrune::Templates::Core
