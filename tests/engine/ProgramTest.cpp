/*
 * Runs the whole program without a window in a child process and judges it by its exit status, its
 * log and the files it leaves behind. One group of tests goes through `Run`, which starts the
 * child inside a scratch folder so that relative paths on the command line stay there. The other
 * goes through `RunHangup`, whose scene holds a component that counts its updates in a preference,
 * so that the number saved on disk tells how many frames ran. Both hand over a callback that
 * prepares the environment, signals or limits of the child before the program starts.
 */
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/Registry.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Component.h"
#include "support/ChildProgram.h"
#include "support/TestFolder.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ProgramTest : public testing::Test {
protected:
    // `Run` changes into "work", so it has to exist before the first child starts.
    ProgramTest() { std::filesystem::create_directories(m_Folder / "work"); }

    /// A fixture scene for two frames, in the folder "work".
    Testing::ProgramEnd Run(std::vector<std::string> arguments, const std::function<void()>& environment) {
        // The fixed arguments go in front, so {"--data-dir", "data"} becomes --headless --frames 2
        // --data-dir data.
        arguments.insert(arguments.begin(), {"--headless", "--frames", "2"});
        return Testing::RunInChild({.dataFolderName = "program",
                                    .scene = "fixtures/Controls",
                                    .extraAssetFolders = {Application::InstallFolder() / "test-assets"}},
                                   arguments, [&] {
                                       // The test's own changes come first, then the change of
                                       // folder, after which "data" on the command line means
                                       // `m_Folder`/work/data.
                                       environment();
                                       // Leaves at once with a status of its own, without exit
                                       // handlers or static destructors. A test that expects 0
                                       // then fails, and one that expects an error finds no
                                       // message.
                                       if (chdir((m_Folder / "work").c_str()) != 0) std::_Exit(99);
                                   });
    }

    /// Every path under the folder, in order.
    static std::vector<std::string> Listing(const std::filesystem::path& folder) {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            paths.push_back(entry.path().lexically_relative(folder));
        // The iterator gives entries in no set order, and the tests compare whole lists.
        std::ranges::sort(paths);
        return paths;
    }

    // Members are initialised in the order of their declaration, and `m_Folder` is taken from this
    // one, so it must stay first.
    const Testing::TestFolder m_Scratch{"zub-program"};
    const std::filesystem::path m_Folder = m_Scratch.Path();
};

TEST_F(ProgramTest, WithoutADataFolderItSaysSoAndWritesNothing) {
    const auto withoutHome = [] {
        // With neither variable set there is no default place for data, so only --data-dir can
        // name one.
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
    };
    // HOME points into the scratch folder, so a program that fell back to a default folder there
    // would show up in the listing.
    const auto withHome = [this] { setenv("HOME", (m_Folder / "home").c_str(), 1); };
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // child sees it. It later stands where a folder is asked for.
    std::ofstream(m_Folder / "work/file") << "mine";
    // Each row gives the arguments, the environment and the text that the one error must contain.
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
        // The log holds a single line of any level, and the next check requires that line to be an
        // error that names the cause.
        ASSERT_EQ(end.log.size(), 1u);
        EXPECT_THAT(Testing::MessagesOf(end, Log::Level::Error), ElementsAre(HasSubstr(said)));
        // Only what the test made itself is there: no "home", no "work/data", and "work/file" is
        // still in place.
        EXPECT_THAT(Listing(m_Folder), ElementsAre("work", "work/file"));
    }
    // Given a folder, it runs.
    EXPECT_EQ(Run({"--data-dir", "data"}, withoutHome).status, 0);
}

TEST_F(ProgramTest, APictureNeverReplacesOneOfTheDataFolderFiles) {
    const std::filesystem::path data = m_Folder / "work/data";
    const auto withHome = [this] { setenv("HOME", (m_Folder / "home").c_str(), 1); };
    // This run creates the data folder and a first picture, which the listing below and the last
    // check both need.
    ASSERT_EQ(Run({"--data-dir", "data", "--screenshot", "data/shot.png"}, withHome).status, 0);
    // A known content, compared after each refused run to show that the file was not overwritten.
    Files::Write(data / "prefs.json", R"({"level": 37})");
    Files::Write(data / "services.jsonl", "{}\n");
    // The link has a name of its own but leads to prefs.json, so comparing the paths as text would
    // not find the clash. "data/./.lock" tests the same with a detour in the path.
    std::filesystem::create_symlink(data / "prefs.json", m_Folder / "work/link.png");
    // Taken after all the preparation, so any later difference comes from a refused run.
    const auto before = Listing(data);
    // A new folder's preferences are its own before they are written.
    for (const auto& [folder, picture] : {std::pair{"data", "data/prefs.json"},
                                          {"data", "data/./.lock"},
                                          {"data", "link.png"},
                                          {"data", "data/services.jsonl"},
                                          {"new", "new/prefs.json"}}) {
        SCOPED_TRACE(picture);
        const Testing::ProgramEnd end = Run({"--data-dir", folder, "--screenshot", picture}, withHome);
        EXPECT_NE(end.status, 0);
        EXPECT_THAT(Testing::MessagesOf(end, Log::Level::Error), ElementsAre(HasSubstr(picture)));
        EXPECT_EQ(Files::Read(data / "prefs.json"), R"({"level": 37})");
    }
    // Compares names only. The content of prefs.json is checked in the loop.
    EXPECT_EQ(Listing(data), before);
    // The refused run with "new" leaves no folder behind either.
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "work/new"));
    // An earlier picture may be replaced.
    EXPECT_EQ(Run({"--data-dir", "data", "--screenshot", "data/shot.png"}, withHome).status, 0);
}

/// Counts its updates in a preference and in each, before its frame has written the count, sends the program the signal
/// `s_Signal`, if any.
class Hangup : public Component {
public:
    // There is nothing to set from a scene, which is why the asset gives the component as an empty
    // object.
    static void Describe(Fields<Hangup>&) {}
    // Set by the callback that prepares the child. Zero means that no signal is raised, as in the
    // test with the file size limit.
    static inline int s_Signal = 0;

private:
    void OnUpdate() override {
        // Counting comes before the signal, so a run that ends in its first frame has counted 1,
        // not 0.
        Preferences::SetInt("updates", Preferences::GetInt("updates") + 1);
        // `std::raise` returns only after a handler has run, so the rest of the frame goes on with
        // the signal already delivered.
        if (s_Signal != 0) std::raise(s_Signal);
    }
};

/// How 30 frames of a scene with a `Hangup` end, on the data folder "data" under `folder`, after `prepare`.
Testing::ProgramEnd RunHangup(const std::filesystem::path& folder, const std::function<void()>& prepare) {
    // The file name is what `.scene` refers to, and its folder is given as an extra asset folder.
    Files::Write(folder / "assets/Hangup.json", R"({"objects": [{"name": "Hangup", "components": {"Hangup": {}}}]})");
    // The scene names the component by its type, so the child has to register it before it can
    // load the scene.
    return Testing::RunInChild({.modules = {[](Registry& registry) { registry.AddComponent<Hangup>(); }},
                                .scene = "Hangup",
                                .extraAssetFolders = {folder / "assets"}},
                               {"--headless", "--frames", "30", "--data-dir", (folder / "data").string()}, prepare);
}

/// How such a run ends with a signal that starts with its default action, or ignored, and the updates that it saved.
std::pair<int, int> RunHangup(const std::filesystem::path& folder, int signal, bool ignored) {
    // Each run counts from nothing. With the folder kept, the second signal would find 1 saved and
    // end at 2.
    std::filesystem::remove_all(folder / "data");
    const Testing::ProgramEnd end = RunHangup(folder, [signal, ignored] {
        // A child inherits ignored signals, for example SIGHUP from a test run started with nohup,
        // so all three are reset first.
        for (const int quit : {SIGINT, SIGTERM, SIGHUP}) std::signal(quit, SIG_DFL);
        // Must follow the reset, which would otherwise undo it.
        if (ignored) std::signal(signal, SIG_IGN);
        Hangup::s_Signal = signal;
    });
    // A missing file or key reads as 0 updates, so the comparison fails with numbers instead of an
    // exception.
    return {end.status, ParseJson(Files::Read(folder / "data/prefs.json").value_or("{}")).value("updates", 0)};
}

TEST_F(ProgramTest, AQuitSignalEndsTheFrameAndTheProgramCleanly) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Of the 30 frames only the first ran, its count was still saved, and the exit status is 0
        // rather than death by a signal.
        EXPECT_EQ(RunHangup(m_Folder, signal, false), std::pair(0, 1)) << strsignal(signal);
    }
}

TEST_F(ProgramTest, AHangupIgnoredAtStartStaysIgnored) {
    // The signal is raised in every update, yet all 30 frames run, so the program has not put its
    // own handler over the ignored one.
    EXPECT_EQ(RunHangup(m_Folder, SIGHUP, true), std::pair(0, 30));
}

TEST_F(ProgramTest, PreferencesThatCannotBeWrittenAsTheProgramEndsFailItWithALineThatSaysWhatIsLost) {
    const Testing::ProgramEnd end = RunHangup(m_Folder, [] {
        // A full disk, which stops even the superuser.
        rlimit full{};
        // Reads the present limits so that only the soft one changes and the hard one is passed
        // back as it was.
        getrlimit(RLIMIT_FSIZE, &full);
        // Eight bytes are fewer than {"updates":30} takes, so the preferences cannot be written in
        // full.
        full.rlim_cur = 8;
        // Going over the limit raises this signal, which kills the process by default. Ignored,
        // the write fails with an error that the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    });
    EXPECT_NE(end.status, 0);
    // Two errors in this order: the failed write itself, then the line that names the file and the
    // key whose value is gone.
    EXPECT_THAT(Testing::MessagesOf(end, Log::Level::Error),
                ElementsAre(HasSubstr("Cannot write"), AllOf(HasSubstr("prefs.json"), HasSubstr("updates are lost"))));
}

}  // namespace
