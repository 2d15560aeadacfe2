/*
 * Converts between paths that start in the asset folder, paths that start with "Assets" and full
 * paths, by cutting or adding a prefix in the text. The conversions return plain strings, which
 * the constructor of the resulting kind takes in. So a result that is a `ShortPath` or an
 * `AssetPath` passes that kind's check of the start as well.
 */
#include "foundation/core/QOBPath.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "foundation/core/StringExtensions.h"

namespace Kestrune::Core::Commons {

namespace {

using Path = std::filesystem::path;

constexpr std::string_view ASSETS = "Assets";

}  // namespace

std::string QOBPath::FileName() const {
    return Path(m_Path).filename();
}

std::string QOBPath::FileNameWithoutExtensions() const {
    return Path(m_Path).stem();
}

std::string QOBPath::DirectoryName() const {
    return Path(m_Path).parent_path();
}

std::string QOBPath::ResourcePath() const {
    if (m_Path.find("Resources/") == std::string::npos) {
        throw Engine::Error("Cannot cast to ResourcePath, there's no occurence of Resources in the path");
    }
    return FileNameWithoutExtensions();
}

ShortPath::ShortPath(std::string path) : QOBPath(std::move(path)) {
    if (m_Path.starts_with(ASSETS)) throw Engine::Error("Invalid ShortPath exception: should not start with Assets");
}

AssetPath ShortPath::ToAssetPath() const {
    return (Path(ASSETS) / m_Path).string();
}

FullPath ShortPath::ToFullPath() const {
    return (Engine::Application::AssetFolder() / m_Path).string();
}

AssetPath::AssetPath(std::string path) : QOBPath(std::move(path)) {
    if (!m_Path.starts_with(ASSETS)) throw Engine::Error("Invalid AssetPath exception: doesn't start with Assets");
}

ShortPath AssetPath::ToShortPath() const {
    return InsideAssets();
}

FullPath AssetPath::ToFullPath() const {
    return (Engine::Application::AssetFolder() / InsideAssets()).string();
}

std::string AssetPath::InsideAssets() const {
    // The extra 1 skips the separator. For "Assets" alone the start is held at 6, the text's
    // length, where `substr` gives an empty text; at 7 it would throw.
    return m_Path.substr(std::min(ASSETS.size() + 1, m_Path.size()));
}

ShortPath FullPath::ToShortPath() const {
    return WithAssetFolderAs("");
}

AssetPath FullPath::ToAssetPath() const {
    // `data()` can serve as a C string here because the view covers a whole literal, which ends in
    // a zero.
    return WithAssetFolderAs(ASSETS.data());
}

std::string FullPath::WithAssetFolderAs(const char* replacement) const {
    const std::string path =
        StringExtensions::Replace(m_Path, Engine::Application::AssetFolder().string(), replacement);
    // With an empty replacement, "/p/Assets/a" under the asset folder "/p/Assets" leaves "/a", and
    // the separator is dropped to give "a".
    return path.starts_with('/') || path.starts_with('\\') ? path.substr(1) : path;
}

}  // namespace Kestrune::Core::Commons
