#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/Registry.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Component.h"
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

/// Changes a preference and, before its frame has written it, sends the program the signal `s_Signal`.
class Hangup : public Component {
public:
    static void Describe(Fields<Hangup>&) {}
    static inline int s_Signal = 0;

private:
    void OnUpdate() override {
        Preferences::SetString("last words", "kept");
        std::raise(s_Signal);
    }
};

TEST_F(ProgramTest, AQuitSignalEndsTheFrameAndTheProgramCleanly) {
    Files::Write(m_Folder / "assets/Hangup.json", R"({"objects": [{"name": "Hangup", "components": {"Hangup": {}}}]})");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const std::filesystem::path data = m_Folder / ("data-" + std::to_string(signal));
        const Testing::ProgramEnd end = Testing::RunInChild(
            {.modules = {[](Registry& registry) { registry.AddComponent<Hangup>(); }},
             .scene = "Hangup",
             .extraAssetFolders = {m_Folder / "assets"}},
            {"--headless", "--frames", "600", "--data-dir", data.string()}, [signal] { Hangup::s_Signal = signal; });
        EXPECT_EQ(end.status, 0);
        EXPECT_THAT(Files::Read(data / "prefs.json").value_or(""), HasSubstr("kept"));
    }
}

}  // namespace
