/*
 * Keeps no unlocked flag in the skin: both the question and the unlocking go to the save record,
 * which is handed the skin itself. Only the set-up fields are described.
 */
#include "templates/skins/BaseSkin.h"

#include "templates/core/BaseData.h"

namespace Kestrune::Skins {

using Templates::Core::BaseData;

void BaseSkin::Describe(Engine::Fields<BaseSkin>& fields) {
    fields.Add("m_ID", &BaseSkin::m_ID);
    fields.Add("m_UnlockMethod", &BaseSkin::m_UnlockMethod);
    fields.Add("m_PreviewSprite", &BaseSkin::m_PreviewSprite);
    fields.Add("m_PreviewObject", &BaseSkin::m_PreviewObject);
}

bool BaseSkin::IsUnlocked() const {
    return BaseData::Instance().HasUnlockedSkin(*this);
}

void BaseSkin::Unlock() {
    BaseData::Instance().UnlockSkin(*this);
}

}  // namespace Kestrune::Skins
