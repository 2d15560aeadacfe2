#pragma once

#include "debug/cheats/menu/CheatMenuAdvanced.h"

namespace Kestrune::Cheats {

/// A number between two buttons that step it down and up. Stepping never calls the cheat.
class CheatMenuSelection final : public CheatMenuAdvanced {
public:
    static void Describe(Engine::Fields<CheatMenuSelection>& fields);

    void SetUp(const CheatAttributeBase& attribute) override;

private:
    void SetCurrentCheatValue(double value) override;

    Engine::Ref<Engine::Button> m_LeftButton;
    Engine::Ref<Engine::Button> m_RightButton;
    float m_StepValue = 1.f;
};

}  // namespace Kestrune::Cheats
