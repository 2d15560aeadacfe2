#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "mobile/analytics/RemoteVariable.h"

/// The variables that the analytics settings declare. Each starts at its default, and a remote configuration may change
/// it only until the game scene is let in, so that no value changes under a running game.
namespace Kestrune::MobileToolkit::Analytics::RemoteSettings {

extern Engine::Event<> OnInitialize;

/// For start-up. Raises `ArgumentError` for a key that is declared twice.
void Initialize();
bool Initialized();
/// For start-up: remote values are refused from now on.
void Timeout();
/// Values that come before `Initialize` are applied by it. Each declared key that they lack gives a warning.
void UpdateConfig(const std::map<std::string, std::string>& values);

/// In order of declaration.
std::vector<std::string> GetVariableKeys();
/// Whether the key is declared with that type; if not, `error` says why.
bool CheckCorrectAccessor(const std::string& key, RemoteVariableType type, std::string& error);

/// An unknown key or a wrong type is logged and gives none, 0 or false. Numbers are read the same in every language;
/// a malformed one raises `FormatError`.
std::optional<std::string> GetString(const std::string& key);
int GetInt(const std::string& key);
float GetFloat(const std::string& key);
double GetDouble(const std::string& key);
bool GetBool(const std::string& key);

}  // namespace Kestrune::MobileToolkit::Analytics::RemoteSettings
