/*
 * Answers each query by filtering a copy of the catalogue, so the list itself stays unchanged and
 * keeps its order. Whether a skin is locked is asked of the skin every time, hence an unlock
 * counts from the next query on.
 */
#include "templates/skins/SkinManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/core/CheckedAt.h"

namespace Kestrune::Skins {

using Engine::Ref;

namespace {

SkinManager::List OnlyLocked(SkinManager::List skins) {
    std::erase_if(skins, [](Ref<BaseSkin> skin) { return skin->IsUnlocked(); });
    return skins;
}

}  // namespace

void SkinManager::Describe(Engine::Fields<SkinManager>& fields) {
    fields.Add("m_SkinList", &SkinManager::m_SkinList);
}

Ref<BaseSkin> SkinManager::GetSkin(int id) const {
    // The default GetID adds the method's value to the index, so 103 finds the shop skin of index
    // 3. Of two equal ids the first wins.
    const auto found = std::ranges::find(m_SkinList, id, &BaseSkin::GetID);
    return found == m_SkinList.end() ? nullptr : *found;
}

SkinManager::List SkinManager::GetSkins(SkinUnlockMethod method) const {
    List skins = m_SkinList;
    std::erase_if(skins, [method](Ref<BaseSkin> skin) { return skin->UnlockMethod() != method; });
    return skins;
}

SkinManager::List SkinManager::GetLockedSkins() const {
    return OnlyLocked(m_SkinList);
}

SkinManager::List SkinManager::GetLockedSkins(SkinUnlockMethod method) const {
    return OnlyLocked(GetSkins(method));
}

Ref<BaseSkin> SkinManager::GetRandomLockedSkin(SkinUnlockMethod method) const {
    const List locked = GetLockedSkins(method);
    if (locked.empty()) return nullptr;
    return Core::CheckedAt(locked, Engine::Random().Range(0, static_cast<int>(locked.size())));
}

}  // namespace Kestrune::Skins
