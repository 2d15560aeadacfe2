/*
 * Gives a reward its picture as a described asset field and leaves the effect of claiming to each
 * subclass. A subclass with fields of its own inherits this description, so that the sprite stays
 * listed.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

namespace Kestrune::Skins {

/// Something that a game's chest room can hand out.
class BaseChestRoomReward : public Engine::Asset {
public:
    static void Describe(Engine::Fields<BaseChestRoomReward>& fields) {
        fields.Add("m_RewardSprite", &BaseChestRoomReward::m_RewardSprite);
    }

    Engine::Ref<Engine::Sprite> RewardSprite() const { return m_RewardSprite; }
    void SetRewardSprite(Engine::Ref<Engine::Sprite> sprite) { m_RewardSprite = sprite; }

    virtual void Claim() = 0;

private:
    Engine::Ref<Engine::Sprite> m_RewardSprite;
};

}  // namespace Kestrune::Skins
