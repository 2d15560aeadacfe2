#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "engine/app/Application.h"
#include "support/ChildProgram.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        std::string folder = std::filesystem::temp_directory_path() / "zub-program-XXXXXX";
        EXPECT_TRUE(mkdtemp(folder.data()));
        m_Folder = folder;
        std::filesystem::create_directories(m_Folder / "work");
    }
    ~ProgramTest() override { std::filesystem::remove_all(m_Folder); }

    /// A fixture scene for two frames, in the folder "work".
    Testing::ProgramEnd Run(std::vector<std::string> arguments, const std::function<void()>& environment) {
        arguments.insert(arguments.begin(), {"--headless", "--frames", "2"});
        return Testing::RunInChild({.dataFolderName = "program",
                                    .scene = "fixtures/Controls",
                                    .extraAssetFolders = {Application::InstallFolder() / "test-assets"}},
                                   arguments, [&] {
                                       environment();
                                       if (chdir((m_Folder / "work").c_str()) != 0) std::_Exit(99);
                                   });
    }

    /// Every path under the folder, in order.
    static std::vector<std::string> Listing(const std::filesystem::path& folder) {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            paths.push_back(entry.path().lexically_relative(folder));
        std::ranges::sort(paths);
        return paths;
    }

    std::filesystem::path m_Folder;
};

TEST_F(ProgramTest, WithoutADataFolderItSaysSoAndWritesNothing) {
    const auto withoutHome = [] {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
    };
    const auto withHome = [this] { setenv("HOME", (m_Folder / "home").c_str(), 1); };
    std::ofstream(m_Folder / "work/file") << "mine";
    const struct {
        std::vector<std::string> arguments;
        std::function<void()> environment;
        const char* said;
    } cases[] = {{{}, withoutHome, "HOME"},
                 {{"--data-dir", ""}, withHome, "--data-dir"},
                 // Folders that cannot be one, where a game would play without saving.
                 {{"--data-dir", "file"}, withHome, "file"},
                 {{"--data-dir", "file/data"}, withHome, "file/data"},
                 {{"--data-dir", "/dev/null"}, withHome, "/dev/null"},
                 {{"--data-dir", "/proc/self"}, withHome, "/proc/self"}};
    for (const auto& [arguments, environment, said] : cases) {
        SCOPED_TRACE(said);
        const Testing::ProgramEnd end = Run(arguments, environment);
        EXPECT_NE(end.status, 0);
        ASSERT_EQ(end.log.size(), 1u);
        EXPECT_THAT(Testing::MessagesOf(end, Log::Level::Error), ElementsAre(HasSubstr(said)));
        EXPECT_THAT(Listing(m_Folder), ElementsAre("work", "work/file"));
    }
    // Given a folder, it runs.
    EXPECT_EQ(Run({"--data-dir", "data"}, withoutHome).status, 0);
}

}  // namespace
