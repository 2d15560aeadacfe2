#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/Program.h"
#include "engine/core/Files.h"

namespace {

using namespace Engine;

class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        std::string folder = std::filesystem::temp_directory_path() / "zub-program-XXXXXX";
        EXPECT_TRUE(mkdtemp(folder.data()));
        m_Folder = folder;
        std::filesystem::create_directories(m_Folder / "work");
    }
    ~ProgramTest() override { std::filesystem::remove_all(m_Folder); }

    /// Runs a fixture scene as a program's `main` would, in the folder "work", and returns its exit status. What it
    /// logs is in `m_Log`.
    int Run(std::vector<std::string> arguments, const std::function<void()>& prepare) {
        std::fflush(nullptr);
        if (const pid_t child = fork()) {
            int status = -1;
            waitpid(child, &status, 0);
            m_Log = Files::Read(m_Folder / "log").value_or("");
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        prepare();
        if (chdir((m_Folder / "work").c_str()) != 0 || !std::freopen((m_Folder / "log").c_str(), "w", stderr)) {
            std::_Exit(99);
        }
        arguments.insert(arguments.begin(), {"program", "--headless", "--frames", "2"});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        const int status = RunProgram({.dataFolderName = "program",
                                       .scene = "fixtures/Controls",
                                       .extraAssetFolders = {Application::InstallFolder() / "test-assets"}},
                                      static_cast<int>(argv.size()), argv.data());
        std::fflush(nullptr);
        std::_Exit(status);
    }

    std::filesystem::path m_Folder;
    std::string m_Log;
};

TEST_F(ProgramTest, WithoutADataFolderItSaysSoAndWritesNothing) {
    const auto withoutHome = [] {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
    };
    const auto withHome = [this] { setenv("HOME", (m_Folder / "home").c_str(), 1); };
    const struct {
        std::vector<std::string> arguments;
        std::function<void()> prepare;
        const char* said;
    } cases[] = {{{}, withoutHome, "HOME"}, {{"--data-dir", ""}, withHome, "--data-dir"}};
    for (const auto& [arguments, prepare, said] : cases) {
        SCOPED_TRACE(said);
        EXPECT_NE(Run(arguments, prepare), 0);
        EXPECT_THAT(m_Log, testing::MatchesRegex("error: [^\n]*\n"));
        EXPECT_THAT(m_Log, testing::HasSubstr(said));
        EXPECT_TRUE(std::filesystem::is_empty(m_Folder / "work"));
    }
    // Given a folder, it runs.
    EXPECT_EQ(Run({"--data-dir", "data"}, withoutHome), 0) << m_Log;
}

}  // namespace
