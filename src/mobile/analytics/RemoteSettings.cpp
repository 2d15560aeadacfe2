#include "mobile/analytics/RemoteSettings.h"

#include <algorithm>

#include "engine/core/Enums.h"
#include "foundation/core/Debug.h"
#include "foundation/core/StringExtensions.h"
#include "mobile/analytics/AnalyticsSettings.h"

namespace Kestrune::MobileToolkit::Analytics::RemoteSettings {

Engine::Event<> OnInitialize;

namespace {

using Values = std::map<std::string, std::string>;

std::vector<RemoteVariable> s_Variables;
std::optional<Values> s_EarlyValues;
bool s_Initialized = false;
bool s_TimeoutAsked = false;

const RemoteVariable* Find(const std::string& key) {
    const auto found = std::ranges::find(s_Variables, key, &RemoteVariable::Key);
    return found == s_Variables.end() ? nullptr : &*found;
}

void Apply(const Values& values) {
    for (RemoteVariable& variable : s_Variables) {
        if (const auto found = values.find(variable.Key); found != values.end()) {
            variable.UpdateCurrentValue(found->second);
        } else {
            Debug::LogWarningCat("[RemoteSettings] Variable with key ", variable.Key,
                                 " is declared in the editor but missing from the remote configuration, and keeps "
                                 "its default value: ",
                                 variable.CurrentValue);
        }
    }
}

std::optional<std::string> Text(const std::string& key, RemoteVariableType type) {
    std::string error;
    if (CheckCorrectAccessor(key, type, error)) return Find(key)->CurrentValue;
    Debug::LogErrorCat("[GameAnalyticsRemote] Error while accessing variable ", key, ": ", error);
    return std::nullopt;
}

}  // namespace

void Initialize() {
    s_Variables.clear();
    if (const auto settings = AnalyticsSettings::GetSettings()) {
        for (RemoteVariable variable : settings->RemoteSettings) {
            if (Find(variable.Key)) throw Engine::ArgumentError("Remote variable declared twice: " + variable.Key);
            variable.UpdateCurrentValue(variable.DefaultValue);
            s_Variables.push_back(std::move(variable));
        }
    }
    if (const auto early = std::exchange(s_EarlyValues, {})) Apply(*early);
    s_Initialized = true;
    OnInitialize.Raise();
}

bool Initialized() {
    return s_Initialized;
}

void Timeout() {
    s_TimeoutAsked = true;
}

void UpdateConfig(const Values& values) {
    if (s_TimeoutAsked) {
        Debug::LogWarning("[RemoteSettings] Trying to update config after timeout. Ignoring values.");
    } else if (s_Initialized) {
        Apply(values);
    } else {
        s_EarlyValues = values;
    }
}

std::vector<std::string> GetVariableKeys() {
    std::vector<std::string> keys;
    if (const auto settings = AnalyticsSettings::GetSettings()) {
        for (const RemoteVariable& variable : settings->RemoteSettings) keys.push_back(variable.Key);
    }
    return keys;
}

bool CheckCorrectAccessor(const std::string& key, RemoteVariableType type, std::string& error) {
    const RemoteVariable* variable = Find(key);
    error.clear();
    if (!variable) {
        error = "Unknown variable " + key;
    } else if (variable->VariableType != type) {
        error = "Incorrect type " + Engine::EnumName(type) + ". Expected " + Engine::EnumName(variable->VariableType);
    }
    return error.empty();
}

std::optional<std::string> GetString(const std::string& key) {
    return Text(key, RemoteVariableType::String);
}

int GetInt(const std::string& key) {
    const auto text = Text(key, RemoteVariableType::Int);
    return text ? StringExtensions::ToInt(*text) : 0;
}

float GetFloat(const std::string& key) {
    const auto text = Text(key, RemoteVariableType::Float);
    return text ? StringExtensions::ToFloat(*text) : 0.f;
}

double GetDouble(const std::string& key) {
    const auto text = Text(key, RemoteVariableType::Double);
    return text ? StringExtensions::ToDouble(*text) : 0.0;
}

bool GetBool(const std::string& key) {
    const auto text = Text(key, RemoteVariableType::Bool);
    return text ? StringExtensions::ToBool(*text) : false;
}

}  // namespace Kestrune::MobileToolkit::Analytics::RemoteSettings
