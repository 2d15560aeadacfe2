/*
 * Checks that preferences survive crashes, damaged files, full disks and killed writes. The store
 * is prefs.json in the data folder; changes are made in memory and reach the file by the end of a
 * frame, on Save, or at Stop. The tests prepare that file, call Start, change values, run frames
 * and then read the file itself. A full disk is imitated by a process-wide limit on file size,
 * which has to be lifted again before later writes can succeed.
 */
#include <csignal>
#include <set>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public Testing::EngineTest {
protected:
    // Left empty so that each test calls Start itself, once the files that the engine is to find
    // are in place.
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
        // Ends the process without destructors or exit handlers, so only what the frame itself
        // wrote can be on the disk.
        std::_Exit(0);
    });
    Start();
    EXPECT_EQ(Preferences::GetString("text"), "\xe4\xb8\xad\n");
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    // A value of another type gives the default, just as a missing key would.
    EXPECT_EQ(Preferences::GetInt("text", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AnIntIsNeverReadFromAFloatAndReplacesAnEqualOne) {
    Files::Write(m_File, R"({"whole": 3.0, "half": 2.5})");
    Start();
    Preferences::SetFloat("set", 4.f);
    for (const char* key : {"whole", "half", "set"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    EXPECT_EQ(Preferences::GetFloat("whole"), 3.f);

    Preferences::SetInt("whole", 3);
    // 4 equals the stored 4.f by value, so a store that skipped equal values would keep the float,
    // and GetInt would go on giving the default.
    Preferences::SetInt("set", 4);
    Step();
    const Json stored = ParseJson(Files::Read(m_File).value_or("{}"));
    for (const char* key : {"whole", "set"}) EXPECT_TRUE(stored.value(key, Json()).is_number_integer()) << key;
    EXPECT_EQ(Preferences::GetInt("set", -1), 4);
}

TEST_F(PreferencesTest, UnreadableStoresAreEachKeptBesideTheNewOne) {
    Start();
    // JSON cut short, an empty file, and valid JSON that is not an object. The first pair names
    // its type so that the list can be deduced.
    for (const auto& [content, keptAs] :
         {std::pair{"{\"a\": ", ".unreadable"}, {"", ".unreadable2"}, {"[1]", ".unreadable3"}}) {
        Files::Write(m_File, content);
        // Opens the store anew over the damaged file without restarting the engine.
        Preferences::Open(m_File);
        Preferences::SetInt("a", 1);
        Step();
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(keptAs)));
        // Each damaged file gets a name of its own, so an earlier one is not overwritten.
        EXPECT_EQ(Files::Read(m_File.string() + keptAs), content);
        EXPECT_THAT(*Files::Read(m_File), HasSubstr("\"a\": 1"));
    }
}

TEST_F(PreferencesTest, AValueSetAsideKeepsTheWholeFileThatItCameFromOnce) {
    // The parse keeps the later of two values under one key, so the real save is only in the file.
    const std::string opened = R"({"save": "<Level>37</Level>", "save": "?garbage?"})";
    Files::Write(m_File, opened);
    Start();
    Preferences::SetInt("sound", 1);
    // This frame already rewrites prefs.json without the first "save", so the copy checked below
    // must hold the text as it was opened, not as it now stands.
    Step();
    EXPECT_EQ(Preferences::SetAside("save"), "save.unreadable");
    // A second value set aside from the same file makes no second copy.
    Preferences::SetAside("sound");
    Step();

    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("prefs.json.unreadable")));
    EXPECT_EQ(Files::Read(m_File.string() + ".unreadable"), opened);
    EXPECT_FALSE(std::filesystem::exists(m_File.string() + ".unreadable2"));
    EXPECT_THAT(*Files::Read(m_File), HasSubstr("\"save.unreadable\": \"?garbage?\""));
}

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceAndTheOldFileStaysWhole) {
    Start();
    Preferences::SetInt("level", 5);
    Step();
    const auto before = Files::Read(m_File);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // No file may grow past 8 bytes. Only the soft limit is lowered, so the process may raise it
    // again.
    const rlimit full{8, limit.rlim_max};
    // By default SIGXFSZ kills the process; ignored, it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // Two frames fail, but the log gets one error.
    for (const int level : {6, 7}) {
        Preferences::SetInt("level", level);
        Step();
    }
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
    EXPECT_EQ(Files::Read(m_File), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Options.dataFolder), {}), 2);  // And the lock.
}

/// Each write that meets a full disk raises SIGXFSZ once.
volatile std::sig_atomic_t s_FailedWrites = 0;

TEST_F(PreferencesTest, WhileWritesFailTheyAreTriedLessAndLessOftenAndTheChangesLandOnceTheyCan) {
    Start();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{8, limit.rlim_max};
    // A handler may interrupt any code, so it does no more than set a volatile sig_atomic_t.
    std::signal(SIGXFSZ, [](int) { s_FailedWrites = s_FailedWrites + 1; });
    setrlimit(RLIMIT_FSIZE, &full);
    for (int frame = 0; frame < 600; ++frame) {
        // A new value in each frame, so there is something to save throughout.
        Preferences::SetInt("level", frame);
        Step();
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    // Ten seconds of frames.
    EXPECT_GE(s_FailedWrites, 2);
    // A try in each frame would give 600.
    EXPECT_LE(s_FailedWrites, 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));

    // The waits have grown, so the next try may be some way off; a minute of frames is enough to
    // reach it.
    RunFor(60.0);
    EXPECT_THAT(Files::Read(m_File).value_or(""), HasSubstr("\"level\": 599"));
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

    // No frame has run since the limit was lifted, so the value can only be written by Stop.
    Stop();
    EXPECT_THAT(Files::Read(m_File).value_or(""), HasSubstr("\"level\": 6"));
}

TEST_F(PreferencesTest, AStartRemovesWhatKilledWritesLeftAndNothingElse) {
    // prefs.json leads to a save elsewhere, beside which a write of it makes its temporary file.
    const std::filesystem::path data = m_Options.dataFolder, elsewhere = data.parent_path() / "elsewhere";
    Files::Write(elsewhere / "real.json", "{\"level\": 45}");
    std::filesystem::create_symlink(elsewhere / "real.json", data / "prefs.json");
    // Files of others, some of the form that temporary files once had.
    for (const auto& folder : {data, elsewhere}) {
        // Names that resemble temporary files, which a clean-up by loose pattern would remove.
        for (const char* name : {".backup.2024.tmp", ".config.20251231.tmp", ".notes.txt.3999993.tmp", ".3999993.tmp",
                                 ".real.json.3999993.tmp", ".prefs.json.tmp", "notes.json.partial"}) {
            Files::Write(folder / name, "kept");
        }
    }
    const auto names = [](const std::filesystem::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    };
    const auto before = names(data), beforeElsewhere = names(elsewhere);

    // Each write is killed once its temporary file is whole, as it is synced.
    for (const char* file : {"prefs.json", "notes.json"}) {
        // A child process does the write, because the observer ends the process it runs in.
        const pid_t writer = fork();
        if (writer == 0) {
            Files::ObserveDisk([](const Files::DiskStep& step) {
                // The sync comes before the rename, so the temporary file stays behind and the
                // real file is unchanged.
                if (step.kind == Files::DiskStep::Kind::Sync) std::_Exit(0);
            });
            Files::Write(data / file, "{\"level\": 46}");
            // Reached only if the write made no sync; the parent then sees a status other than 0.
            std::_Exit(1);
        }
        int status = -1;
        waitpid(writer, &status, 0);
        ASSERT_EQ(status, 0) << file;
    }
    // One leftover in each folder: that of notes.json here, and that of prefs.json beside the real
    // file its link leads to.
    ASSERT_EQ(names(data).size(), before.size() + 1);
    ASSERT_EQ(names(elsewhere).size(), beforeElsewhere.size() + 1);

    Start();
    // Apart from the lock that Start takes, the folder must be just as it was before the killed
    // writes.
    std::set<std::string> held = before;
    held.insert(Files::FolderClaim::LOCK_FILE);
    EXPECT_EQ(names(data), held);
    EXPECT_EQ(names(elsewhere), beforeElsewhere);
    // The old value, not the 46 of the killed write.
    EXPECT_EQ(Preferences::GetInt("level"), 45);
}

TEST(Files, ANameFromOutsideCannotLeaveItsFolder) {
    // A ".." is allowed as long as the path stays inside, and it is resolved in the result.
    EXPECT_EQ(Files::Inside("data", "a/../b.csv"), "data/b.csv");
    // Joining an absolute path to a folder discards the folder, so "/etc/passwd" has to be refused
    // as well as the climbing names.
    for (const char* name : {"../b", "a/../../b", "/etc/passwd", ".."}) {
        EXPECT_THROW(Files::Inside("data", name), ArgumentError) << name;
    }
}

}  // namespace
