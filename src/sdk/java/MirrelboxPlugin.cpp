/*
 * Offers a Java-style storage object whose methods list, read and write files in the data folder.
 * `Construct` gives each object its own activity holder, which `Initialize` fills. The document
 * methods get the folder through one shared check, so they raise `JavaError` until that has
 * happened.
 */
#include "sdk/java/MirrelboxPlugin.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Files.h"

namespace Sdk::MirrelboxPlugin {
namespace {

namespace Files = Engine::Files;

std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        // The lock that holds the folder is no document.
        if (entry.is_regular_file() && entry.path().filename() != Files::FolderClaim::LOCK_FILE)
            files.push_back(entry.path().string());
    }
    // A directory iterator promises no order, so sorting makes the list the same from call to
    // call.
    std::ranges::sort(files);
    return files;
}

void Construct(Engine::JavaPeer& storage) {
    // Shared by the lambdas below, which outlive this call. Initializing one storage object does
    // not unlock another.
    const auto activity = std::make_shared<Engine::JavaObject>();
    const auto folder = [activity] {
        if (!*activity) throw Engine::JavaError("Mirrelbox is used before it is initialized");
        return Engine::Application::DataFolder();
    };

    storage.AddMethod("Initialize", [activity](const Engine::JavaObject& current) { *activity = current; });
    storage.AddMethod("ListDocuments", [folder] { return ListFiles(folder()); });
    storage.AddMethod("ReadDocument",
                      [folder](const std::string& path) { return Files::Read(Files::Inside(folder(), path)); });
    storage.AddMethod("WriteDocument", [folder](const std::string& path, const std::string& content) {
        // `Write` reports failure through its result, which is turned into an exception here so
        // that the caller cannot miss it.
        if (!Files::Write(Files::Inside(folder(), path), content)) throw Engine::FileError("Cannot write " + path);
    });
}

}  // namespace

Engine::JavaClassDefinition Definition() {
    return {.name = "io.tarnwick.qobnative.mirrelbox.Mirrelbox", .construct = Construct};
}

}  // namespace Sdk::MirrelboxPlugin
