#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Records.h"

/// Described records to and from JSON. A malformed text raises `FormatError`.
namespace Kestrune::JSONEngine::JSONUtils {

template <class T>
T ParseText(std::string_view text) {
    return Engine::FromJson<T>(text);
}

/// Reads the text asset of that name. None when it is missing, and for any path that is not a resource path.
template <class T>
std::optional<T> ParseAsset(std::string_view path, bool isResourcePath) {
    if (!isResourcePath) return std::nullopt;
    const auto asset = Engine::Assets::Find<Engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    return ParseText<T>(asset->Text());
}

/// Makes the file's folder when it is missing. A failure is logged, keeps the old file and returns false.
template <class T>
bool Serialize(const T& obj, const std::filesystem::path& path, bool prettyPrint) {
    return Engine::Files::Write(path, Engine::ToJson(obj, prettyPrint));
}

}  // namespace Kestrune::JSONEngine::JSONUtils
