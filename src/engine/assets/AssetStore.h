#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/JsonFwd.h"

/// The side of the assets that only the runtime sees.
namespace Engine::AssetStore {

/// A file in an earlier folder hides one of the same name in a later one.
void Open(std::vector<std::filesystem::path> folders);
/// Destroys all assets, newest first.
void Close();

/// The files called `name` plus an extension; failing that, those whose path ends so.
std::vector<AssetFile> FilesNamed(std::string_view name);
/// The one ".json" file of that name. Raises `AssetError`.
AssetFile JsonFileNamed(std::string_view name);

/// The value of "$name" in theme.json. Raises `KeyNotFoundError`.
const Json& Constant(const std::string& name);

/// Runs `read`, and turns any error from it into an `AssetError` that starts with `place`.
void Blaming(std::string_view place, FunctionRef<void()> read);

/// Delivers the next asset that was asked for in the background.
void ContinueBackgroundLoads();

}  // namespace Engine::AssetStore
