#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Event.h"

/// Facts about the running program. The version, and the name unless the program gives its own, come from
/// assets/project.json.
namespace Engine::Application {

const std::string& Name();
const std::string& Version();

/// Two lower-case letters, "en" or "zh": the --language option, or else the system's language.
const std::string& Language();
/// For tests, and for tools that picture several languages. It tells nobody.
void SetLanguage(std::string language);

/// The folder of the player's files. It may not exist yet.
const std::filesystem::path& DataFolder();
/// The program's own assets; in a checkout, the project's assets/ folder.
const std::filesystem::path& AssetFolder();
/// The folder that holds the program's bin/ and assets/.
std::filesystem::path InstallFolder();

/// Built with the symbol DEBUG.
bool IsDebugBuild();
bool IsHeadless();
bool IsPaused();

/// The program ends after this frame.
void Quit();
/// The program ends after this frame with a non-zero status, for a fault that it cannot go on from and that the
/// caller has logged, such as a scene that cannot be loaded.
void QuitWithFailure();
bool QuitRequested();
/// Whether the program ends for a fault.
bool HasFailed();

/// Raised once as the program ends, before the components hear of it.
extern Event<> OnQuitting;

}  // namespace Engine::Application
