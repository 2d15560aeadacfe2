/*
 * Holds what a slice shows and leaves the paying to a subclass. The text is read through a virtual
 * getter, so a subclass can compute it and leave the stored one unused.
 */
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

namespace Kestrune::FortuneWheel {

/// One prize of the wheel.
class BaseWheelSlotDataAsset : public Engine::Asset {
public:
    static void Describe(Engine::Fields<BaseWheelSlotDataAsset>& fields) {
        fields.Add("Image", &BaseWheelSlotDataAsset::Image);
        fields.Add("DisplayText", &BaseWheelSlotDataAsset::m_DisplayText);
    }

    virtual std::string DisplayText() const { return m_DisplayText; }
    virtual void SetDisplayText(std::string text) { m_DisplayText = std::move(text); }
    virtual void ClaimReward() = 0;

    Engine::Ref<Engine::Sprite> Image;

private:
    std::string m_DisplayText;
};

}  // namespace Kestrune::FortuneWheel
