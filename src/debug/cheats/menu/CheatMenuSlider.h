#pragma once

#include "debug/cheats/menu/CheatMenuAdvanced.h"

namespace Engine {
class Slider;
}

namespace Kestrune::Cheats {

/// A number on a slider. Unless the attribute asks for a button, every move of the slider calls the cheat, also the
/// move that follows a typed number.
class CheatMenuSlider final : public CheatMenuAdvanced {
public:
    static void Describe(Engine::Fields<CheatMenuSlider>& fields);

    void SetUp(const CheatAttributeBase& attribute) override;

private:
    void SetIsWholeNumbers(bool isWholeNumbers) override;
    void OnValueTyped() override;
    void OnSliderMoved(float value);

    Engine::Ref<Engine::Slider> m_Slider;
    bool m_NeedButtonToTriggerCheat = false;
};

}  // namespace Kestrune::Cheats
