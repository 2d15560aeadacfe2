#pragma once

#include "templates/wheel/FortuneWheelSlot.h"

namespace Kestrune::FortuneWheel {

struct WheelSlotData {
    static void Describe(Engine::Fields<WheelSlotData>& fields) {
        fields.Add("baseWheelSlotDataAsset", &WheelSlotData::baseWheelSlotDataAsset);
        fields.Add("Color", &WheelSlotData::Color);
    }

    Engine::Ref<BaseWheelSlotDataAsset> baseWheelSlotDataAsset;
    Engine::Color Color = Engine::Color::White();
    Engine::Ref<FortuneWheelSlot> Slot;  ///< The slice that the wheel has made for it.
};

}  // namespace Kestrune::FortuneWheel
