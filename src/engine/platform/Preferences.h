#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The persistent key-value store: prefs.json in the data folder, one flat JSON object.
///
/// Changes reach the disk by the end of the frame, whether or not anyone calls `Save`, and while writes fail, by the
/// end of a later frame or of the program. A getter gives its fallback when the key is missing or holds another kind of
/// value.
namespace Engine::Preferences {

/// The store's name in the data folder.
inline constexpr const char* FILE_NAME = "prefs.json";

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);

/// Moves a value that its reader cannot understand to a free key that starts with the same name, and returns that key.
/// The first time after `Open`, the whole file as it was opened is kept beside it first, with a warning, as an
/// unreadable file is.
std::string SetAside(std::string_view key);

/// Writes the changes now, if there are any. A failure is logged once and keeps the old file, and the changes wait for
/// the next save.
void Save();

/// For the runtime, at the end of each frame: `Save`, except that after a failed write the next waits a second, twice
/// as long after each further failure in a row, and a minute at most.
void SaveWhenDue();

/// For the runtime, as the program ends: `Save`. When changes are still not written, logs an error that names their
/// keys and returns false.
bool SaveLast();

/// For the runtime: replaces the store by the file's. An unreadable file is kept under another name, with a warning.
void Open(const std::filesystem::path& file);

}  // namespace Engine::Preferences
