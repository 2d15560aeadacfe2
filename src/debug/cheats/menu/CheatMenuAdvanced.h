#pragma once

#include "debug/cheats/menu/CheatMenuBase.h"

namespace Engine {
class InputField;
}

namespace Kestrune::Cheats {

/// Base of the entries that hold a number in a range, with a field to type it and a button to pass it on.
/// Return in the field calls the cheat; leaving the field otherwise only keeps the number.
class CheatMenuAdvanced : public CheatMenuBase {
public:
    static void Describe(Engine::Fields<CheatMenuAdvanced>& fields);

protected:
    /// Takes the range and the default, and hooks the field and the button.
    void Initialization(const CheatAttributeAdvancedBase& attribute);
    virtual void SetIsWholeNumbers(bool isWholeNumbers);
    /// Clamps the value and shows it.
    virtual void SetCurrentCheatValue(double value);
    /// A number was typed, and is the current value now.
    virtual void OnValueTyped() {}
    void TriggerCurrentValue() const;

    Engine::Ref<Engine::Text> m_LeftValueText;
    Engine::Ref<Engine::Text> m_RightValueText;
    Engine::Ref<Engine::SceneObject> m_ButtonTriggerParent;
    // Doubles, because a float cannot hold every int.
    double m_CurrentCheatValue = 0.0;
    double m_MinValue = 0.0;
    double m_MaxValue = 0.0;

private:
    void OnInputFieldValidateInput(const std::string& text);
    /// False for a text that is no number, in which case the field shows the current value again.
    bool TakeTypedValue(std::string text);
    std::string CurrentValueText() const;

    Engine::Ref<Engine::InputField> m_CurrentValueField;
    bool m_IsWholeNumbers = false;
};

}  // namespace Kestrune::Cheats
