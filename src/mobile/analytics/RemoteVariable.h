#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace Kestrune::MobileToolkit::Analytics {

enum class RemoteVariableType { String, Int, Float, Double, Bool };

/// A value that the remote configuration may override.
struct RemoteVariable {
    static void Describe(Engine::Fields<RemoteVariable>& fields) {
        fields.Add("Key", &RemoteVariable::Key);
        fields.Add("DefaultValue", &RemoteVariable::DefaultValue);
        fields.Add("VariableType", &RemoteVariable::VariableType);
    }

    void UpdateCurrentValue(std::string text) { CurrentValue = std::move(text); }

    std::string Key;
    std::string DefaultValue;
    RemoteVariableType VariableType = RemoteVariableType::String;
    std::string CurrentValue;  ///< Not stored.
};

}  // namespace Kestrune::MobileToolkit::Analytics
