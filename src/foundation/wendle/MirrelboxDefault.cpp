/*
 * Reads, writes and lists text documents as files under the application's data folder. A failed
 * write is raised as an exception, while a failed read goes back to the caller as whatever
 * optional the file layer returned.
 */
#include "foundation/wendle/MirrelboxDefault.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

namespace Wendle::Factory::Mirrelbox {

using Engine::Application::DataFolder;

std::optional<std::string> MirrelboxDefault::ReadDocument(const std::string& relativePath) {
    return Engine::Files::Read(Engine::Files::Inside(DataFolder(), relativePath));
}

void MirrelboxDefault::WriteDocument(const std::string& relativePath, const std::string& content) {
    if (!Engine::Files::Write(Engine::Files::Inside(DataFolder(), relativePath), content)) {
        throw Engine::FileError("The document " + relativePath + " could not be written");
    }
}

std::vector<std::string> MirrelboxDefault::ListDocuments() {
    std::vector<std::string> documents;
    // Iterating over a folder that does not exist would throw, so a missing data folder counts as
    // an empty list.
    if (!std::filesystem::exists(DataFolder())) return documents;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        // The lock that holds the folder is no document.
        if (entry.is_regular_file() && entry.path().filename() != Engine::Files::FolderClaim::LOCK_FILE)
            documents.push_back(entry.path());
    }
    // The directory iterator promises no order; sorting makes the list repeatable.
    std::ranges::sort(documents);
    return documents;
}

}  // namespace Wendle::Factory::Mirrelbox
