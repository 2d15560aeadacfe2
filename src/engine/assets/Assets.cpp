/*
 * Turns asset names into shared, loaded objects. A request goes from `Find` or `LoadAll` through
 * `LoadEachName`, which goes over the candidate files, to `LoadFile`, which chooses between a
 * registered loader and the JSON reader. `s_Assets` owns the objects, while `s_Loaded` holds
 * handles that turn false when an object is destroyed, which is what makes a later request load it
 * again. Background requests wait in a queue until `ContinueBackgroundLoads` passes them to
 * `Find`, one per call.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <deque>
#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "engine/app/Registry.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {

struct BackgroundLoad {
    AssetType type;
    std::string name;
    Owner owner;
    std::function<void(Ref<Asset>)> done;
};

// Owns the assets in order of adoption. An asset that loads others while it is being filled is
// adopted after them, so what is used tends to stand before its users.
std::vector<std::unique_ptr<Asset>> s_Assets;
/// By file and by the class that its loader makes; `Asset` for a JSON file, which names its own class.
std::map<std::pair<std::string, std::type_index>, Ref<Asset>> s_Loaded;
std::deque<BackgroundLoad> s_BackgroundLoads;

// The first registered loader that takes the file's extension and makes exactly the requested
// class; a request for plain `Asset` accepts a loader of any class. Null when none fits.
const Registry::Loader* FindLoader(const AssetType& type, const AssetFile& file) {
    for (const Registry::Loader& loader : Registry::Current().Loaders()) {
        if ((*loader.type == type.type || type.type == typeid(Asset)) &&
            std::ranges::count(loader.extensions, file.path.extension().native()) > 0) {
            return &loader;
        }
    }
    return nullptr;
}

// `including` is the chain of files above this one. When A includes B and B includes A, the second
// call for A finds it in the chain [A, B] and raises an error instead of recursing without end.
Json ReadWithIncludes(const AssetFile& file, std::vector<std::string> including = {}) {
    if (std::ranges::count(including, file.name) > 0) throw FormatError("it includes itself");
    Json document = ParseJson(file.Read());
    if (!document.contains("include")) return document;
    const AssetFile baseFile = AssetStore::JsonFileNamed(document["include"].get<std::string>());
    including.push_back(file.name);
    Json merged;
    AssetStore::Blaming(baseFile.name, [&] { merged = ReadWithIncludes(baseFile, including); });
    // The including file is laid over its base, so its values win, and a null in it removes the
    // key that the base had.
    merged.merge_patch(document);
    // The patch brought this key along, and the readers would reject it as an unknown field.
    merged.erase("include");
    return merged;
}

/// The asset is known under its file before `fill` runs, so that assets may refer to each other.
void Keep(Ref<Asset>& slot, std::unique_ptr<Asset> asset, const AssetFile& file, FunctionRef<void()> fill) {
    asset->SetName(file.path.stem());
    slot = asset.get();
    // If this throws, the asset dies with `asset` and the slot's handle turns false, so the next
    // request starts afresh. The slot stays where it is while nested loads add entries, because a
    // map does not move its elements.
    fill();
    Assets::Adopt(std::move(asset));
}

/// A data asset or a template, if the file holds one of that class.
Ref<Asset> LoadJson(const AssetType& type, const AssetFile& file) {
    Ref<Asset>& slot = s_Loaded[{file.name, typeid(Asset)}];
    if (slot) return type.accepts(*slot) ? slot : nullptr;

    Json document = ReadWithIncludes(file);
    if (!document.contains("type")) {
        // Without a "type" the file is built only for a request for exactly `Template`; "objects"
        // marks a scene, which is not an asset.
        if (type.type != typeid(Template) || document.contains("objects")) return {};
        Keep(slot, std::make_unique<Template>(), file, [&] { slot.As<Template>()->Build(document, file.name); });
        return slot;
    }
    const auto& classes = Registry::Current().DataAssetTypes();
    const auto entry = classes.find(document["type"].get<std::string>());
    if (entry == classes.end()) throw FormatError("there is no asset type " + FormatJson(document["type"]));
    // Created before any field is read, because the class test needs an object. One of the wrong
    // class is dropped and leaves the slot empty.
    std::unique_ptr<Asset> asset = entry->second.create();
    if (!type.accepts(*asset)) return {};
    document.erase("type");
    Keep(slot, std::move(asset), file,
         [&] { AssetReader().ReadRecord(entry->second.record(), dynamic_cast<void*>(slot.Get()), document); });
    return slot;
}

/// False when the file holds no asset of that class.
Ref<Asset> LoadFile(const AssetType& type, const AssetFile& file) {
    Ref<Asset> result;
    AssetStore::Blaming(file.name, [&] {
        const Registry::Loader* loader = FindLoader(type, file);
        // A loader of the requested class that takes ".json" goes before the lookup by "type". For
        // plain `Asset` the lookup goes first and the loader is the fallback.
        if (file.name.ends_with(".json") && (!loader || type.type == typeid(Asset))) result = LoadJson(type, file);
        if (result || !loader) return;
        Ref<Asset>& slot = s_Loaded[{file.name, *loader->type}];
        if (!slot) Keep(slot, loader->load(file), file, [] {});
        result = slot;
    });
    return result;
}

std::filesystem::path NameOf(const AssetFile& file) {
    return std::filesystem::path(file.name).replace_extension();
}

/// One asset for each name among the files, with that name. A JSON file that describes another file goes first.
std::map<std::string, Ref<Asset>> LoadEachName(const AssetType& type, std::vector<AssetFile> files) {
    // With key.json and key.png, the picture is tried only if the JSON file gave no asset of the
    // requested class.
    std::ranges::stable_partition(files, [](const AssetFile& file) { return file.name.ends_with(".json"); });
    std::map<std::string, Ref<Asset>> assets;
    for (const AssetFile& file : files) {
        if (assets.contains(NameOf(file))) continue;
        if (const Ref<Asset> asset = LoadFile(type, file)) assets.emplace(NameOf(file), asset);
    }
    return assets;
}

}  // namespace

Ref<Asset> Assets::Find(const AssetType& type, std::string_view name) {
    const auto assets = LoadEachName(type, AssetStore::FilesNamed(name));
    // Files that hold no asset of this class have already dropped out, so only real rivals make a
    // name ambiguous.
    if (assets.size() > 1) {
        throw AssetError(fmt::format("\"{}\" is both {} and {}", name, assets.begin()->first, assets.rbegin()->first));
    }
    return assets.empty() ? nullptr : assets.begin()->second;
}

Ref<Asset> Assets::Load(const AssetType& type, std::string_view name) {
    const Ref<Asset> asset = Find(type, name);
    if (!asset) throw AssetError(fmt::format("there is no {} \"{}\"", ShortTypeName(type.type), name));
    return asset;
}

std::vector<Ref<Asset>> Assets::LoadAll(const AssetType& type, std::string_view folder) {
    std::vector<Ref<Asset>> assets;
    for (const auto& [name, asset] : LoadEachName(type, ListFiles(folder))) assets.push_back(asset);
    return assets;
}

void Assets::FindAsync(const AssetType& type, std::string name, Owner owner, std::function<void(Ref<Asset>)> done) {
    s_BackgroundLoads.push_back({type, std::move(name), owner, std::move(done)});
}

void AssetStore::ContinueBackgroundLoads() {
    if (s_BackgroundLoads.empty()) return;
    const BackgroundLoad load = std::move(s_BackgroundLoads.front());
    // Taken off the queue before any callback runs, so a callback may queue further loads.
    s_BackgroundLoads.pop_front();
    if (!load.owner) return;
    Ref<Asset> asset;
    // Guarded separately from the callback, so that after a failed load `done` still runs, with a
    // false handle.
    Guarded(load.owner, [&] { asset = Assets::Find(load.type, load.name); });
    Guarded(load.owner, [&] { load.done(asset); });
}

Ref<SceneObject> Assets::FindTemplate(std::string_view name) {
    const Ref<Template> found = Find<Template>(name);
    return found ? found->Root() : nullptr;
}

Ref<SceneObject> Assets::LoadTemplate(std::string_view name) {
    return Load<Template>(name)->Root();
}

void Assets::Unload(Ref<Asset> asset) {
    const auto kept = std::ranges::find(s_Assets, asset.Get(), &std::unique_ptr<Asset>::get);
    if (kept == s_Assets.end()) return;
    // Moved out first, so that the list no longer holds the asset when its destructor runs at the
    // end of the scope. The entry in `s_Loaded` may stay, since its handle is then false.
    const std::unique_ptr<Asset> unloaded = std::move(*kept);
    s_Assets.erase(kept);
}

std::vector<Ref<Asset>> Assets::Loaded() {
    std::vector<Ref<Asset>> assets;
    for (const auto& asset : s_Assets) assets.push_back(asset.get());
    return assets;
}

Ref<Asset> Assets::Adopt(std::unique_ptr<Asset> asset) {
    return s_Assets.emplace_back(std::move(asset)).get();
}

const RecordType* Assets::RecordOf(const Asset& asset) {
    for (const auto& [name, entry] : Registry::Current().DataAssetTypes()) {
        // The class must match exactly; an asset of a class derived from a registered one gets
        // null.
        if (*entry.type == typeid(asset)) return &entry.record();
    }
    return nullptr;
}

void AssetStore::Close() {
    s_BackgroundLoads.clear();
    s_Loaded.clear();
    while (!s_Assets.empty()) {
        // Each asset leaves the list before it is destroyed, and the loop also catches assets that
        // a destructor adopts.
        const std::unique_ptr<Asset> newest = std::move(s_Assets.back());
        s_Assets.pop_back();
    }
}

}  // namespace Engine
