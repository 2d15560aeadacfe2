/*
 * Finds the shipped assets that do not load. AssetFaults lists the files, drops those that are not
 * the toolkit's or the game's, gathers the names that other files include, and loads what is left
 * of one share, turning each exception into a line of text. Load picks the way by extension, and
 * LoadJson by the keys at the top of the document.
 */
#include "support/AssetCheck.h"

#include <set>

#include "engine/app/Application.h"
#include "engine/app/Registry.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ScenePatch.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"

namespace Testing {

using namespace Engine;

namespace {

/// The files that others include or start from. They may lack what their users add, and are checked through those.
void CollectIncluded(const Json& json, std::set<std::string>& files) {
    // Ends the recursion at plain values; arrays and objects are both walked through items().
    if (!json.is_structured()) return;
    for (const auto& item : json.items()) {
        if ((item.key() == "template" || item.key() == "include") && item.value().is_string()) {
            // Stored under the name the asset store gives the file, so that it compares equal to
            // AssetFile::name later.
            files.insert(AssetStore::JsonFileNamed(item.value().get<std::string>()).name);
        }
        CollectIncluded(item.value(), files);
    }
}

void LoadJson(const AssetFile& file, const std::string& name) {
    const Json document = ParseJson(file.Read());
    if (document.contains("objects")) {
        TreeBuilder(document["objects"], file.name).ReadFields();
    } else if (document.contains("components") || document.contains("children") || document.contains("template")) {
        Assets::LoadTemplate(name);
    } else {
        Assets::Load<Asset>(name);
    }
}

void Load(const AssetFile& file) {
    // Assets are loaded by name without extension but with their folder: "game/Box.json" becomes
    // "game/Box".
    const std::string name = std::filesystem::path(file.name).replace_extension();
    const std::string extension = file.path.extension();
    if (extension == ".json") {
        LoadJson(file, name);
    } else if (extension == ".svg" || extension == ".png") {
        PictureFile(file).Decode({32, 32});
    } else if (extension != ".html") {
        // Pages in .html fall through all branches and so never count as a fault.
        Assets::Load<Asset>(name);
    }
}

}  // namespace

bool IsGameAsset(const std::string& file) {
    // The closing slash matters: "gameplay/Box.json" is not in "game/".
    for (const char* folder : {"game/", "scenes/", "cheats/", "GeneratedPalettes/"}) {
        if (file.starts_with(folder)) return true;
    }
    return false;
}

std::vector<std::string> AssetFaults(bool gameShare) {
    std::vector<AssetFile> files = Assets::ListFiles("");
    // A folder named as a program of apps/ is that program's own, whose classes only its main registers.
    const std::filesystem::path programs = Application::AssetFolder().parent_path() / "apps";
    std::erase_if(files, [&programs](const AssetFile& file) {
        const std::filesystem::path top = *std::filesystem::path(file.name).begin();
        // A file directly in the asset folder is its own first path element, so the comparison
        // with top keeps it from being taken for a program's folder.
        return !file.path.native().starts_with(Application::AssetFolder().native()) ||
               (top != file.name && std::filesystem::is_directory(programs / top));
    });
    std::set<std::string> included;
    // Runs over both shares, since a file of one may be included by the other.
    for (const AssetFile& file : files) {
        if (file.name.ends_with(".json")) CollectIncluded(ParseJson(file.Read()), included);
    }

    // A patch means nothing without its scene.
    for (const ScenePatch& entry : Registry::Current().All<ScenePatch>()) {
        included.insert(AssetStore::JsonFileNamed(entry.patch).name);
    }

    std::vector<std::string> faults;
    for (const AssetFile& file : files) {
        if (IsGameAsset(file.name) != gameShare || included.contains(file.name)) continue;
        try {
            Load(file);
        } catch (const std::exception& error) {
            // Caught per file, so one bad asset does not hide the next.
            faults.push_back(file.name + ": " + error.what());
        }
    }
    return faults;
}

}  // namespace Testing
