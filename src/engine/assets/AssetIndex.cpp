/*
 * Indexes the files of all asset folders by relative name and answers lookups from that index.
 * Rescan rebuilds everything from the folder list that Open stored; FindFile and ListFiles then
 * use full names, while FilesNamed accepts a name without extension or leading folders. Constant
 * reads the theme file on first use and keeps it until the next Rescan.
 */
#include <map>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectDocument.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> s_Folders;
std::map<std::string, AssetFile, std::less<>> s_Files;
// Points into the nodes of s_Files, which stay put while others are inserted, so it must be
// cleared and rebuilt together with that map.
std::multimap<std::string, const AssetFile*, std::less<>> s_FilesByStem;
std::optional<Json> s_Constants;

std::string_view WithoutExtension(std::string_view name) {
    // A dot counts only after the last slash: "fonts/a.b.ttf" becomes "fonts/a.b", but
    // "v1.2/readme" stays whole.
    const std::size_t dot = name.find_last_of("./");
    return dot != name.npos && name[dot] == '.' ? name.substr(0, dot) : name;
}

std::string_view LastPart(std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    return name.substr(name.rfind('/') + 1);
}

}  // namespace

std::string AssetFile::Read() const {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw FileError("the file cannot be read");
    return std::move(*bytes);
}

void AssetStore::Open(std::vector<fs::path> folders) {
    s_Folders = std::move(folders);
    Assets::Rescan();
}

void Assets::Rescan() {
    s_FilesByStem.clear();
    s_Files.clear();
    s_Constants.reset();
    ObjectDocument::ForgetTemplates();
    for (const fs::path& folder : s_Folders) {
        std::error_code missing;
        // Appending an empty part ends the path with a slash, so for "/x/assets" the prefix is 10
        // characters and "/x/assets/art/icon.png" is stored as "art/icon.png".
        const std::size_t prefix = (folder / "").native().size();
        // The error code makes a folder that does not exist count as empty instead of raising an
        // error.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().native().substr(prefix);
            // An existing entry is left alone, which is how an earlier folder hides the same name
            // in a later one.
            s_Files.try_emplace(name, AssetFile{name, entry.path()});
        }
    }
    for (const auto& [name, file] : s_Files) s_FilesByStem.emplace(LastPart(WithoutExtension(name)), &file);
}

std::optional<AssetFile> Assets::FindFile(std::string_view nameWithExtension) {
    const auto found = s_Files.find(nameWithExtension);
    return found == s_Files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<AssetFile> Assets::ListFiles(std::string_view folder) {
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
    std::vector<AssetFile> files;
    // The map is sorted, so names with one prefix lie side by side. The added slash keeps "art"
    // from matching "artwork/a.png", and an empty folder name lists every file.
    for (auto entry = s_Files.lower_bound(prefix); entry != s_Files.end() && entry->first.starts_with(prefix);
         ++entry) {
        files.push_back(entry->second);
    }
    return files;
}

std::vector<AssetFile> AssetStore::FilesNamed(std::string_view name) {
    std::vector<AssetFile> exact, byEnding;
    for (auto [entry, end] = s_FilesByStem.equal_range(LastPart(name)); entry != end; ++entry) {
        const std::string_view path = WithoutExtension(entry->second->name);
        // A full match beats matches by ending. An ending must begin at a slash: "art/icon" finds
        // "ui/art/icon.png" but not "ui/smart/icon.png".
        if (path == name) {
            exact.push_back(*entry->second);
        } else if (path.ends_with(name) && path[path.size() - name.size() - 1] == '/') {
            byEnding.push_back(*entry->second);
        }
    }
    return exact.empty() ? byEnding : exact;
}

AssetFile AssetStore::JsonFileNamed(std::string_view name) {
    std::vector<AssetFile> files = FilesNamed(name);
    std::erase_if(files, [](const AssetFile& file) { return !file.name.ends_with(".json"); });
    if (files.empty()) throw AssetError(fmt::format("there is no asset \"{}\"", name));
    if (files.size() > 1) throw AssetError(fmt::format("\"{}\" is both {} and {}", name, files[0].name, files[1].name));
    return files[0];
}

const Json& AssetStore::Constant(const std::string& name) {
    // If reading fails, s_Constants stays empty and the next call tries again.
    if (!s_Constants) Blaming("theme.json", [] { s_Constants = ParseJson(JsonFileNamed("theme").Read()); });
    const auto found = s_Constants->find(name);
    if (found == s_Constants->end()) throw KeyNotFoundError(fmt::format("theme.json has no constant \"{}\"", name));
    return *found;
}

void AssetStore::Blaming(std::string_view place, FunctionRef<void()> read) {
    try {
        read();
    } catch (const std::exception& error) {
        const std::string_view message = error.what();
        // A message that already begins with the place is kept as it is, so nested calls do not
        // name the same file twice.
        throw AssetError(message.starts_with(place) ? std::string(message) : fmt::format("{}: {}", place, message));
    }
}

}  // namespace Engine
