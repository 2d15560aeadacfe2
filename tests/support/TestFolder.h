#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace Testing {

/// A new, empty folder of the test's own under the system's temporary folder, removed with all it holds when the
/// object is destroyed. Made without the runtime's files code, which tests may have under test.
class TestFolder {
public:
    /// `name` starts the folder's name, as "zub-files".
    explicit TestFolder(std::string_view name) {
        std::string folder = std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX");
        if (!mkdtemp(folder.data())) throw Engine::FileError("Cannot make " + folder);
        m_Path = folder;
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace Testing
