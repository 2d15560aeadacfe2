#include <csignal>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public Testing::EngineTest {
protected:
    void SetUp() override {}

    std::filesystem::path m_File = m_Options.dataFolder / "prefs.json";
};

TEST_F(PreferencesTest, ChangesReachTheDiskByTheEndOfTheFrameWithoutAnyFlush) {
    RunEarlierLaunch([&] {
        Preferences::SetString("text", "\xe4\xb8\xad\n");
        Preferences::SetInt("int", -7);
        Preferences::SetFloat("float", 0.1f);
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
        Step();
        std::_Exit(0);
    });
    Start();
    EXPECT_EQ(Preferences::GetString("text"), "\xe4\xb8\xad\n");
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("text", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, UnreadableStoresAreEachKeptBesideTheNewOne) {
    Start();
    for (const auto& [content, keptAs] :
         {std::pair{"{\"a\": ", ".unreadable"}, {"", ".unreadable2"}, {"[1]", ".unreadable3"}}) {
        Files::Write(m_File, content);
        Preferences::Open(m_File);
        Preferences::SetInt("a", 1);
        Step();
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(keptAs)));
        EXPECT_EQ(Files::Read(m_File.string() + keptAs), content);
        EXPECT_THAT(*Files::Read(m_File), HasSubstr("\"a\": 1"));
    }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceAndTheOldFileStaysWhole) {
    Start();
    Preferences::SetInt("level", 5);
    Step();
    const auto before = Files::Read(m_File);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{8, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    for (const int level : {6, 7}) {
        Preferences::SetInt("level", level);
        Step();
    }
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
    EXPECT_EQ(Files::Read(m_File), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Options.dataFolder), {}), 1);
}

TEST_F(PreferencesTest, AFailedSaveIsTriedAgainAtQuit) {
    Start();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{8, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetInt("level", 6);
    Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));

    Stop();
    EXPECT_THAT(Files::Read(m_File).value_or(""), HasSubstr("\"level\": 6"));
}

TEST_F(PreferencesTest, AStartRemovesTheTemporaryFilesOfEndedRunsOnly) {
    const pid_t ended = fork();
    if (ended == 0) std::_Exit(0);
    waitpid(ended, nullptr, 0);
    const auto left = m_Options.dataFolder / fmt::format(".prefs.json.{}.tmp", ended);
    const auto running = m_Options.dataFolder / fmt::format(".prefs.json.{}.tmp", getppid());
    Files::Write(left, "{\"lev");
    Files::Write(running, "{\"lev");
    Start();
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(running));
}

TEST(Files, ANameFromOutsideCannotLeaveItsFolder) {
    EXPECT_EQ(Files::Inside("data", "a/../b.csv"), "data/b.csv");
    for (const char* name : {"../b", "a/../../b", "/etc/passwd", ".."}) {
        EXPECT_THROW(Files::Inside("data", name), ArgumentError) << name;
    }
}

}  // namespace
