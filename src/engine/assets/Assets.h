#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

class SceneObject;

/// The file that a loader is asked to turn into an asset.
struct AssetFile {
    std::string name;  ///< From the asset folder, with its extension: what an error should name.
    std::filesystem::path path;

    /// Raises `FileError`.
    std::string Read() const;
};

/// An asset class as a value.
struct AssetType {
    const std::type_info& type;
    /// Whether an asset of class `other` is one of these.
    bool (*accepts)(const Referable& other);
};

template <class T>
AssetType AssetTypeOf() {
    return {typeid(T), [](const Referable& other) { return dynamic_cast<const T*>(&other) != nullptr; }};
}

/// Assets by name. A name is the file's path from the asset folder without its extension, "art/key", or any ending of
/// that path that only one file has, "Level_12". Each asset is loaded once and shared. A file that is there but cannot
/// be loaded raises `AssetError`. docs/ASSETS.md describes the files.
namespace Assets {

Ref<Asset> Find(const AssetType& type, std::string_view name);
Ref<Asset> Load(const AssetType& type, std::string_view name);
std::vector<Ref<Asset>> LoadAll(const AssetType& type, std::string_view folder);
void FindAsync(const AssetType& type, std::string name, Owner owner, std::function<void(Ref<Asset>)> done);

/// False when there is no such asset of that class.
template <class T>
Ref<T> Find(std::string_view name) {
    return Find(AssetTypeOf<T>(), name).template As<T>();
}

/// Raises `AssetError` when there is no such asset of that class.
template <class T>
Ref<T> Load(std::string_view name) {
    return Load(AssetTypeOf<T>(), name).template As<T>();
}

/// Every asset of that class under the folder and its sub-folders, in order of path.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (Ref<Asset> asset : LoadAll(AssetTypeOf<T>(), folder)) assets.push_back(asset.As<T>());
    return assets;
}

/// `Find` at the start of a later frame, one asset a frame. A failure is logged and gives a false handle.
template <class T>
void FindAsync(std::string name, Owner owner, std::function<void(Ref<T>)> done) {
    FindAsync(AssetTypeOf<T>(), std::move(name), owner, [done](Ref<Asset> asset) { done(asset.As<T>()); });
}

/// The root object of a template, to pass to `Instantiate`; false when there is none.
Ref<SceneObject> FindTemplate(std::string_view name);
/// Raises `AssetError` when there is none.
Ref<SceneObject> LoadTemplate(std::string_view name);

/// Destroys a loaded asset now, so that every handle to it turns false. Asking for it again loads it anew.
void Unload(Ref<Asset> asset);

/// Everything loaded or adopted so far, oldest first.
std::vector<Ref<Asset>> Loaded();

/// Keeps an asset made in code, which has no better owner, until the runtime ends.
Ref<Asset> Adopt(std::unique_ptr<Asset> asset);

/// The stored fields of a data asset's own class, for an address from `dynamic_cast<void*>`; null for other assets.
const RecordType* RecordOf(const Asset& asset);

/// The file with this name, extension included, for loaders that need a second file.
std::optional<AssetFile> FindFile(std::string_view nameWithExtension);
/// Every file under the folder, in order of path.
std::vector<AssetFile> ListFiles(std::string_view folder);
/// Lists the asset folders again, after files were added.
void Rescan();

}  // namespace Assets

}  // namespace Engine
