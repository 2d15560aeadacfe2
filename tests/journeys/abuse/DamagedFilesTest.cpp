/*
 * Puts damaged, odd or contested files into the data folder and checks that the game reports them,
 * keeps them and stays playable. DamagedFiles plants a file, starts the game through its loading
 * screen and wins a level, then looks at the log and at what is left in the folder. Savers runs
 * games in forked processes, which send their level through a pipe, so that they can be killed in
 * the middle of a save. Those children leave only through a kill or _Exit, and the parent has to
 * wait for each.
 */
#include <csignal>
#include <map>
#include <memory>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/render/Graphics.h"
#include "journeys/screens/ScreensTest.h"
#include "support/ChildProgram.h"
#include "support/Monkey.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DamagedFiles : public Testing::ScreensTest {
protected:
    /// The whole start, as a player sees it: the loading screen, consent if it is asked, and a level.
    void StartAndReachALevel() {
        Scene::Load("scenes/Loading");
        // Goes on in steps of one second for at most 15, and accepts consent as soon as its button
        // can be tapped. With consent already given, no button appears and the loop simply waits
        // for the game scene.
        for (int second = 0; second < 15 && Scene::Name() != "scenes/Game"; ++second) {
            RunFor(1.0);
            if (const auto accept = Scene::FindObject("AcceptButton"); accept && Testing::IsTappable(*accept))
                TapUI(*accept);
        }
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(Scene::Name(), "scenes/Game");
        Settle();
    }

    std::vector<std::string> FileContents() const {
        std::vector<std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Options.dataFolder)) {
            // An entry that cannot be read, such as a folder, counts as empty text.
            contents.push_back(Files::Read(entry).value_or(""));
        }
        return contents;
    }

    // The folder itself goes too, so a test that creates something in it directly must make it
    // again first.
    void Empty() const { std::filesystem::remove_all(m_Options.dataFolder); }

    /// Whether something in the data folder, under any name, is of that kind.
    bool HoldsA(std::filesystem::file_type kind) const {
        // symlink_status looks at the entry itself, where status would follow a link and report on
        // its target.
        return std::ranges::any_of(std::filesystem::directory_iterator(m_Options.dataFolder),
                                   [&](const auto& entry) { return entry.symlink_status().type() == kind; });
    }
};

using Kind = std::filesystem::file_type;

void MakePipe(const std::filesystem::path& file) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
}

TEST_F(DamagedFiles, TheGameStartsSaysSoAndKeepsWhatItCouldNotRead) {
    // The last text holds a zero byte, so its length of 7 is given. Without it the string would
    // end after the first two bytes.
    const std::string garbage[] = {"", R"({"level": 12, "zub_playersave": "<PlayerDa)",
                                   std::string("\xff\xfe\0{[<\x80", 7)};
    for (const char* file : {"prefs.json", "config.json", "remote-config.json"}) {
        for (const std::string& content : garbage) {
            SCOPED_TRACE(testing::Message() << file << ": " << content);
            Empty();
            Files::Write(m_Options.dataFolder / file, content);
            RunEarlierLaunch([&] {
                StartAndReachALevel();
                Win();
                // An empty legacy document is how a new player looks.
                const bool isFault = !content.empty() || file != std::string_view("config.json");
                EXPECT_EQ(TakeWarnings().empty(), !isFault);
            });
            // The game may move the text to another name but must not lose it, so all files are
            // searched.
            EXPECT_THAT(FileContents(), Contains(content));
        }
    }

    // Here the preferences file itself is valid JSON and only the save inside it is damaged.
    for (const std::string save : {"", "<PlayerData><Level>37</Lev", "?garbage?"}) {
        Empty();
        Files::Write(m_Options.dataFolder / "prefs.json", FormatJson({{PlayerData::PREFS_KEY, save}}));
        RunEarlierLaunch([&] {
            StartAndReachALevel();
            Win();
            EXPECT_THAT(TakeWarnings(), Not(IsEmpty()));
        });
        // The quotes make sure that the save is still there as one complete JSON string, and not
        // just as part of a longer one.
        EXPECT_THAT(FileContents(), Contains(HasSubstr('"' + save + '"')));
    }
}

TEST_F(DamagedFiles, WhatIsNoPlainFileIsKeptAndTheGameStartsWithoutIt) {
    const auto linkToZeros = [](const std::filesystem::path& file) {
        std::filesystem::create_symlink("/dev/zero", file);
    };
    // 41 links, one more than may be followed, before a save.
    const auto linkChain = [](const std::filesystem::path& file) {
        // The chain lies beside the data folder, so clearing that folder leaves it alone.
        const std::filesystem::path chain = file.parent_path().parent_path() / "chain";
        Files::Write(chain / "real.json", "{}");
        std::filesystem::path next = chain / "real.json";
        // Built from the far end: link 40 points to the real file, 39 to 40, and so on down to 1.
        // The link in the data folder points to 1 and is the 41st.
        for (int link = 40; link >= 1; --link) {
            std::filesystem::create_symlink(next, chain / std::to_string(link));
            next = chain / std::to_string(link);
        }
        std::filesystem::create_symlink(next, file);
    };
    const struct {
        const char* file;
        std::function<void(const std::filesystem::path&)> make;
        Kind kind;
    } cases[] = {{"prefs.json", MakePipe, Kind::fifo},
                 {"services.jsonl", MakePipe, Kind::fifo},
                 {"remote-config.json", MakePipe, Kind::fifo},
                 {"prefs.json", linkToZeros, Kind::symlink},
                 {"prefs.json", linkChain, Kind::symlink}};
    for (const auto& [file, make, kind] : cases) {
        SCOPED_TRACE(testing::Message() << file << " of kind " << static_cast<int>(kind));
        Empty();
        std::filesystem::create_directories(m_Options.dataFolder);
        make(m_Options.dataFolder / file);
        RunEarlierLaunch([&] {
            StartAndReachALevel();
            Win();
            const auto named = [&](const std::vector<std::string>& lines) {
                return std::ranges::count_if(
                    lines, [&](const std::string& line) { return line.find(file) != std::string::npos; });
            };
            // Warnings and errors are added up, so the file may be reported as either, but only
            // once in the whole run.
            EXPECT_EQ(named(TakeWarnings()) + named(TakeErrors()), 1);
        });
        // The pipe or link may have been renamed, so the folder is searched for its kind and not
        // for its name.
        EXPECT_TRUE(HoldsA(kind));
    }
}

TEST_F(DamagedFiles, AWriteGoesWhereALinkLeadsAndLeavesWhatIsNoPlainFileAlone) {
    const std::filesystem::path elsewhere = m_Options.dataFolder.parent_path() / "elsewhere/store.json";
    Files::Write(elsewhere, "{}");
    std::filesystem::create_symlink(elsewhere, m_Options.dataFolder / "prefs.json");
    MakePipe(m_Options.dataFolder / "picture.png");
    RunEarlierLaunch([&] {
        StartAndReachALevel();
        Win();
        // Opening a pipe for writing can block until something reads from it, so the refusal has
        // to come before that.
        EXPECT_FALSE(Graphics::SaveScreenshot(m_Options.dataFolder / "picture.png"));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("picture.png: it is not a regular file")));
    });
    // The save must pass through the link to the file elsewhere. Writing a new file over the link
    // would leave that one with its old content.
    EXPECT_TRUE(std::filesystem::is_symlink(m_Options.dataFolder / "prefs.json"));
    EXPECT_THAT(Files::Read(elsewhere).value_or(""), HasSubstr(PlayerData::PREFS_KEY));
    EXPECT_TRUE(std::filesystem::is_fifo(m_Options.dataFolder / "picture.png"));
}

TEST_F(DamagedFiles, AFolderThatStopsTakingWritesIsReportedOncePerFileAndPlayGoesOn) {
    Start();
    // A disk that is full, which stops even the superuser. A folder that cannot be one is refused at start, and one
    // moved away while it is held is still the one written.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // No file may grow beyond 8 bytes. Only the soft limit is lowered, so that it can be raised
    // again below.
    const rlimit full{8, limit.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    StartAndReachALevel();
    Win();
    Push("WinCanvas/Next");
    EXPECT_EQ(TextOf("Column/Title"), "Level 2");
    // The limit holds for the whole process, so it is lifted before the test run has to write
    // files of its own again.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(HasSubstr("prefs.json"), HasSubstr("services.jsonl")));
}

class Savers : public Testing::ScreensTest {
protected:
    /// A game in a process of its own that goes up a level in every frame. It writes each level to `pipe` once the
    /// frame that saved it is over, the level it started from first.
    pid_t StartSaving(int pipe) {
        // The parent returns here with the child's id. The child goes on into a loop that never
        // returns, so it cannot run the rest of the test a second time.
        if (const pid_t child = fork()) return child;
        Launch();
        // The first pass reports the loaded level before anything has changed. From then on each
        // level is raised, saved and stepped through before it is reported.
        for (;; Player().NextLevel(), Step()) {
            // _Exit skips the destructors and exit handlers that the child has copied from the
            // test program. The parent sees a normal exit instead of a kill and fails the test.
            if (!m_Log.Take(Log::Level::Warning).empty() || !TakeErrors().empty()) std::_Exit(EXIT_FAILURE);
            if (write(pipe, &Player().Level, sizeof(int)) < 0) std::_Exit(EXIT_FAILURE);
        }
    }

    /// Lets that many games save at once, kills them, and returns all the levels they wrote.
    std::vector<int> SaveUntilKilled(int games, std::chrono::microseconds lifetime) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        std::vector<pid_t> children;
        for (int game = 0; game < games; ++game) children.push_back(StartSaving(ends[1]));
        // The parent closes its own copy of the writing end. While that stayed open, reading would
        // never reach the end once the games are gone.
        close(ends[1]);

        std::vector<int> levels;
        // False at the end of the pipe. The second comparison only turns the stored level, which
        // is at least 1, into true.
        const auto readOne = [&] {
            int level = 0;
            return read(ends[0], &level, sizeof level) > 0 && levels.emplace_back(level) > 0;
        };
        // Waits until a game has started and reported, so that the lifetime covers saving and not
        // the launch.
        readOne();
        std::this_thread::sleep_for(lifetime);
        for (const pid_t child : children) {
            int status = 0;
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            // A game that had already left through _Exit was not ended by a signal, which shows up
            // here.
            EXPECT_TRUE(WIFSIGNALED(status)) << "A game logged a fault";
        }
        while (readOne()) continue;
        close(ends[0]);
        return levels;
    }
};

TEST_F(Savers, AKillAtAnyMomentLeavesTheSaveBeforeOrAfterTheLastChange) {
    RunEarlierLaunch([&] { EnterGame(PlayerData{.Level = 4}); });
    RandomGenerator random(1);
    int lastSaved = 4;
    for (int kill = 0; kill < (Testing::IsLongAbuse() ? 200 : 8); ++kill) {
        const std::vector<int> levels = SaveUntilKilled(1, std::chrono::microseconds(random.Range(0, 40'000)));
        // A kill can fall after a save but before its report. If 9 was reported last and 10
        // already saved, the next game starts from 10, so one more than the last report is
        // allowed. Anything else would be a lost or damaged save.
        ASSERT_THAT(levels.at(0), testing::AnyOf(lastSaved, lastSaved + 1));
        lastSaved = levels.back();
    }
    // Shows that levels were really gained between the kills. Otherwise the check above would also
    // hold for games that saved nothing.
    EXPECT_GT(lastSaved, 4);
}

TEST_F(Savers, ASecondGameOnAFolderInUseSaysSoAndChangesNothingThereUntilTheFirstEnds) {
    RunEarlierLaunch([&] { EnterGame(PlayerData{.Level = 4}); });
    // Maps each file name to its content, so that a file added, removed or changed by the second
    // game makes the maps differ.
    const auto contents = [this] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(m_Options.dataFolder))
            contents[entry.path().filename()] = Files::Read(entry).value_or("(unreadable)");
        return contents;
    };
    const auto runGame = [this] {
        return Testing::RunInChild(
            {.modules = tarnwick::ZUB::Modules(), .dataFolderName = "zub", .scene = "scenes/Loading"},
            {"--headless", "--frames", "30", "--data-dir", m_Options.dataFolder.string()});
    };

    // The first game, once it plays, waits until it is killed.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Text still waiting in the output buffers would be copied into the child and could be printed
    // twice.
    std::fflush(nullptr);
    const pid_t first = fork();
    if (first == 0) {
        if (!Guarded({}, [this] { Launch(); }) || write(ends[1], &Player().Level, sizeof(int)) < 0)
            std::_Exit(EXIT_FAILURE);
        for (;;) pause();
    }
    // With this end closed, a first game that dies early makes the read below return 0 instead of
    // waiting for ever.
    close(ends[1]);
    ASSERT_GT(first, 0);
    // Killed also when a check below ends the test early.
    std::unique_ptr<const pid_t, void (*)(const pid_t*)> killer(&first, [](const pid_t* game) {
        kill(*game, SIGKILL);
        waitpid(*game, nullptr, 0);
    });
    int level = 0;
    // Blocks until the first game has launched and so holds the folder. Only then is the snapshot
    // taken and the second game started.
    ASSERT_EQ(read(ends[0], &level, sizeof level), static_cast<ssize_t>(sizeof level));
    close(ends[0]);
    EXPECT_EQ(level, 4);
    const auto before = contents();

    const Testing::ProgramEnd second = runGame();
    EXPECT_NE(second.status, 0);
    ASSERT_EQ(second.log.size(), 1u);
    EXPECT_THAT(Testing::MessagesOf(second, Log::Level::Error), ElementsAre(HasSubstr("in use")));
    EXPECT_EQ(contents(), before);

    // Runs the deleter now, which kills the first game and waits for its end. The folder is then
    // free, and the same command that was refused before has to succeed.
    killer.reset();
    EXPECT_EQ(runGame().status, 0);
}

}  // namespace
