/*
 * Turns a skin into a chest room reward, whose claim is passed on to the skin's own unlocking. The
 * skin must be set before Claim, which uses it directly.
 */
#pragma once

#include "templates/skins/BaseChestRoomReward.h"
#include "templates/skins/BaseSkin.h"

namespace Kestrune::Skins {

class SkinChestRoomReward : public BaseChestRoomReward {
public:
    static void Describe(Engine::Fields<SkinChestRoomReward>& fields) {
        fields.Inherit<BaseChestRoomReward>();
        fields.Add("m_Skin", &SkinChestRoomReward::m_Skin);
    }

    Engine::Ref<BaseSkin> GetSkin() const { return m_Skin; }
    void SetSkin(Engine::Ref<BaseSkin> skin) { m_Skin = skin; }

    void Claim() override { m_Skin->Unlock(); }

private:
    Engine::Ref<BaseSkin> m_Skin;
};

}  // namespace Kestrune::Skins
