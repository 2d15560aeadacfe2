#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"

/// What the cheat menu shows for a cheat. These hold data only; `Cheat` joins one to its method.
namespace Kestrune::Cheats {

enum class CheatType { Button, DoOnce, Toggle, Dropdown, Slider, Selection };

class CheatAttributeBase {
public:
    CheatAttributeBase(std::string displayName, CheatType cheatType)
        : m_DisplayName(std::move(displayName)), m_CheatType(cheatType) {}
    virtual ~CheatAttributeBase() = default;

    /// May be empty; the menu then shows the method's name.
    const std::string& DisplayName() const { return m_DisplayName; }
    CheatType GetCheatType() const { return m_CheatType; }

private:
    std::string m_DisplayName;
    CheatType m_CheatType;
};

/// A button.
class CheatAttribute : public CheatAttributeBase {
public:
    explicit CheatAttribute(std::string displayName) : CheatAttributeBase(std::move(displayName), CheatType::Button) {}
};

/// A button that works once.
class DoOnceCheatAttribute : public CheatAttributeBase {
public:
    explicit DoOnceCheatAttribute(std::string displayName)
        : CheatAttributeBase(std::move(displayName), CheatType::DoOnce) {}
};

class ToggleCheatAttribute : public CheatAttributeBase {
public:
    ToggleCheatAttribute(std::string displayName, bool toggleDefaultValue)
        : CheatAttributeBase(std::move(displayName), CheatType::Toggle), m_DefaultValue(toggleDefaultValue) {}

    bool DefaultValue() const { return m_DefaultValue; }

private:
    bool m_DefaultValue;
};

/// A choice among the assets of one class in a folder.
class DropdownCheatAttribute : public CheatAttributeBase {
public:
    DropdownCheatAttribute(std::string displayName, Engine::AssetType dataAssetType, std::string path,
                           bool addAnotherButtonToTriggerCheat)
        : CheatAttributeBase(std::move(displayName), CheatType::Dropdown),
          m_DataAssetType(dataAssetType),
          m_Path(std::move(path)),
          m_AddAnotherButtonToTriggerCheat(addAnotherButtonToTriggerCheat) {}

    /// The assets load when first asked for, so a run without the menu never pays for them.
    std::vector<Engine::Ref<Engine::Asset>> ObjectList() const {
        return Engine::Assets::LoadAll(m_DataAssetType, m_Path);
    }
    const Engine::AssetType& DataAssetType() const { return m_DataAssetType; }
    /// Otherwise each new selection triggers the cheat.
    bool AddAnotherButtonToTriggerCheat() const { return m_AddAnotherButtonToTriggerCheat; }

private:
    Engine::AssetType m_DataAssetType;
    std::string m_Path;
    bool m_AddAnotherButtonToTriggerCheat;
};

/// A number in a range. Given ints, the cheat's method gets whole numbers; given floats, it gets a float.
class CheatAttributeAdvancedBase : public CheatAttributeBase {
public:
    template <class Number>
    CheatAttributeAdvancedBase(std::string displayName, Number defaultValue, Number minValue, Number maxValue,
                               CheatType cheatType)
        : CheatAttributeBase(std::move(displayName), cheatType),
          m_IsWholeNumbers(std::is_integral_v<Number>),
          m_DefaultValue(static_cast<float>(defaultValue)),
          m_MinValue(static_cast<float>(minValue)),
          m_MaxValue(static_cast<float>(maxValue)) {}

    bool IsWholeNumbers() const { return m_IsWholeNumbers; }
    /// It may lie outside the range; the menu clamps it.
    float DefaultValue() const { return m_DefaultValue; }
    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }

private:
    bool m_IsWholeNumbers;
    float m_DefaultValue;
    float m_MinValue;
    float m_MaxValue;
};

class SliderCheatAttribute : public CheatAttributeAdvancedBase {
public:
    template <class Number>
    SliderCheatAttribute(std::string displayName, Number defaultValue, Number minValue, Number maxValue,
                         bool needButtonToTriggerCheat)
        : CheatAttributeAdvancedBase(std::move(displayName), defaultValue, minValue, maxValue, CheatType::Slider),
          m_NeedButtonToTriggerCheat(needButtonToTriggerCheat) {}

    /// Otherwise every move of the slider triggers the cheat.
    bool NeedButtonToTriggerCheat() const { return m_NeedButtonToTriggerCheat; }

private:
    bool m_NeedButtonToTriggerCheat;
};

/// A number stepped up and down by two buttons.
class SelectionCheatAttribute : public CheatAttributeAdvancedBase {
public:
    template <class Number>
    SelectionCheatAttribute(std::string displayName, Number stepValue, Number defaultValue, Number minValue,
                            Number maxValue)
        : CheatAttributeAdvancedBase(std::move(displayName), defaultValue, minValue, maxValue, CheatType::Selection),
          m_StepValue(static_cast<float>(stepValue)) {}

    float StepValue() const { return m_StepValue; }

private:
    float m_StepValue;
};

}  // namespace Kestrune::Cheats
