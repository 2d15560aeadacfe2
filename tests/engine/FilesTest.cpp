/*
 * Runs the Files functions against a real scratch folder: replacing writes, the size limit, links,
 * file modes, folder claims and scratch folders. The tests work inside m_Folder and judge the
 * outcome by reading files back, by listing the folder, or by the errors in the captured log.
 * Where the order of disk work matters, they install Record through Files::ObserveDisk, and it
 * notes each step in s_Steps and the file contents at that moment in s_Seen. Umask and TMPDIR
 * belong to the whole process, so the tests that change them put them back.
 */
#include <cstdlib>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/TestFolder.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    // Takes the observer out before the members go, so that neither the removal of the scratch
    // folder nor a later test runs with Record still installed.
    ~FilesTest() override { Files::ObserveDisk(nullptr); }

    /// Every name in the folder, with what a read of it gives.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::directory_iterator(m_Folder)) {
            // A file that cannot be read, such as a looping link, keeps its name in the map with a
            // placeholder, so comparing two maps also notices when it vanishes or becomes
            // readable.
            contents[entry.path().filename()] = Files::Read(entry.path()).value_or("(unreadable)");
        }
        return contents;
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const Log::Entry& entry : m_Log.entries) {
            if (entry.level == Log::Level::Error) errors.push_back(entry.message);
        }
        return errors;
    }

    // Declared before m_Folder, which is initialised from it, and so destroyed after it.
    const Testing::TestFolder m_Scratch{"zub-files"};
    const fs::path m_Folder = m_Scratch.Path();
    Log::Capture m_Log;
};

std::vector<Files::DiskStep> s_Steps;
std::vector<std::string> s_Seen;  ///< What each step's files held as it was about to happen.

// Called before the step is carried out, so the reads show the state that a crash at that point
// would leave. An entry is "file | target": "new | old" is a rename about to replace "old".
// "(none)" stands for what cannot be read as a file, and a step without a target has nothing after
// the bar.
void Record(const Files::DiskStep& step) {
    s_Steps.push_back(step);
    s_Seen.push_back(Files::Read(step.file).value_or("(none)") + " | " +
                     (step.to.empty() ? "" : Files::Read(step.to).value_or("(none)")));
}

TEST_F(FilesTest, AWriteSyncsTheWholeFileBeforeItTakesThePlaceOfTheOld) {
    const fs::path file = m_Folder / "prefs.json";
    // Made before the observer is installed, so only the three steps of the second write are
    // counted.
    ASSERT_TRUE(Files::Write(file, "old"));
    Files::ObserveDisk(Record);
    ASSERT_TRUE(Files::Write(file, "new"));

    // A sync of the temporary file that holds all the new bytes, then its rename over the old file, then a sync of the
    // folder, without which the rename may not outlast a power cut.
    ASSERT_EQ(s_Steps.size(), 3u);
    EXPECT_EQ(s_Steps[0].kind, Files::DiskStep::Kind::Sync);
    EXPECT_EQ(s_Steps[0].file.parent_path(), m_Folder);
    EXPECT_NE(s_Steps[0].file, file);
    EXPECT_EQ(s_Steps[1].kind, Files::DiskStep::Kind::Rename);
    EXPECT_EQ(s_Steps[1].file, s_Steps[0].file);
    EXPECT_EQ(s_Steps[1].to, file);
    EXPECT_EQ(s_Steps[2].kind, Files::DiskStep::Kind::Sync);
    EXPECT_EQ(s_Steps[2].file, m_Folder);
    // The last step syncs a folder, which does not read as a file and has no target, hence "(none)
    // | ".
    EXPECT_THAT(s_Seen, ElementsAre("new | ", "new | old", "(none) | "));
    EXPECT_EQ(Files::Read(file), "new");
}

TEST_F(FilesTest, ATemporaryFileIsAlwaysNewAndItsNameCannotBeGuessed) {
    // Links at the names that a write by this process would once have used lead to a file that must stay as it is.
    const fs::path victim = m_Folder / "victim";
    ASSERT_TRUE(Files::Write(victim, "keep"));
    // The process id fills each {}. The last form has none, and fmt ignores the spare argument.
    // The forms are not compile-time constants, so they need fmt::runtime.
    for (const char* form : {".shot.png.{}.tmp", ".shot.png.{}", "shot.png.{}.tmp", ".shot.png.tmp"}) {
        fs::create_symlink(victim, m_Folder / fmt::format(fmt::runtime(form), getpid()));
    }
    Files::ObserveDisk(Record);
    ASSERT_TRUE(Files::Write(m_Folder / "shot.png", "picture"));
    ASSERT_FALSE(s_Steps.empty());
    const fs::path firstTemporary = s_Steps.front().file;
    // Makes front() below the first step of the second write.
    s_Steps.clear();
    ASSERT_TRUE(Files::Write(m_Folder / "shot.png", "picture"));

    EXPECT_EQ(Files::Read(victim), "keep");
    // A rename moves a link itself, not what it leads to, so a temporary file opened through a
    // planted link would leave shot.png as a link.
    EXPECT_FALSE(fs::is_symlink(m_Folder / "shot.png"));
    EXPECT_EQ(Files::Read(m_Folder / "shot.png"), "picture");
    ASSERT_FALSE(s_Steps.empty());
    EXPECT_NE(s_Steps.front().file, firstTemporary) << "Two writes of one file used the same temporary name";
}

TEST_F(FilesTest, NothingIsWrittenThatAReadWouldRefuseAndTheLastGoodFileStays) {
    const fs::path file = m_Folder / "prefs.json";
    // Exactly the limit, which must still be accepted and read back; one byte more is refused
    // below.
    const std::string largest(Files::MAX_FILE_SIZE, 'a');
    ASSERT_TRUE(Files::Write(file, largest));
    EXPECT_EQ(Files::Read(file), largest);

    EXPECT_FALSE(Files::Write(file, largest + 'b'));
    // The size already on disk counts: a single byte added to a full file goes over the limit.
    EXPECT_FALSE(Files::Append(file, "b"));
    // The refused write and the refused append leave one error between them.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("prefs.json")));
    EXPECT_EQ(Files::Read(file), largest);
    // No temporary file stays behind after a refusal.
    EXPECT_EQ(Contents().size(), 1u);
}

TEST_F(FilesTest, AWriteNeverReplacesALinkThatCannotBeFollowed) {
    // 41 links, one more than may be followed, before the real file.
    const fs::path real = m_Folder / "real.json";
    ASSERT_TRUE(Files::Write(real, "{\"level\": 45}"));
    fs::path next = real;
    // Builds the chain from its far end: link41 leads to real.json, link40 to link41, and so on,
    // until `next` is link1, from which all 41 links must be followed.
    for (int link = 41; link >= 1; --link) {
        const fs::path name = m_Folder / fmt::format("link{}", link);
        // The target is a bare name, which is resolved from the folder that holds the link.
        fs::create_symlink(next.filename(), name);
        next = name;
    }
    const fs::path loop = m_Folder / "loop";
    fs::create_symlink("loop", loop);
    const auto before = Contents();

    EXPECT_FALSE(Files::Read(next));
    EXPECT_FALSE(Files::Write(next, "{}"));
    EXPECT_FALSE(Files::Write(loop, "{}"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("link1"), HasSubstr("loop")));
    for (const auto& entry : fs::directory_iterator(m_Folder)) {
        // symlink_status looks at the entry itself and does not follow it. A write that renamed
        // its temporary file over link1 or loop would have turned that link into a plain file.
        EXPECT_EQ(fs::is_symlink(entry.symlink_status()), entry.path() != real) << entry.path();
    }
    EXPECT_EQ(Contents(), before);
}

TEST_F(FilesTest, ARewrittenFileKeepsItsModeAndANewOneTakesTheUmask) {
    const fs::path file = m_Folder / "prefs.json";
    const auto modeOf = [](const fs::path& path) {
        struct stat facts {};
        stat(path.c_str(), &facts);
        // Keeps the permission bits with setuid, setgid and sticky, and drops the file type.
        return facts.st_mode & 07777;
    };
    // umask returns the mask it replaces, kept for the end of the test. With 022 a new file asked
    // for as 0666 comes out as 0644.
    const mode_t mask = umask(022);
    ASSERT_TRUE(Files::Write(file, "{}"));
    EXPECT_EQ(modeOf(file), 0644u);
    // 0664 is the telling case: the mask 022 would cut it to 0644, so the old mode has to be set
    // apart from the creation of the file.
    for (const mode_t mode : {0600u, 0640u, 0604u, 0664u}) {
        chmod(file.c_str(), mode);
        ASSERT_TRUE(Files::Write(file, "{\"a\": 1}"));
        EXPECT_EQ(modeOf(file), mode) << std::oct << mode;
    }
    umask(mask);
}

TEST_F(FilesTest, AClaimedFolderIsMadePrivateAndHeldByOneClaimAtATime) {
    // Neither level exists yet, so the claim has to make both, and both must be private.
    const fs::path folder = m_Folder / "share/game";
    const auto names = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    };
    {
        const Files::FolderClaim claim(folder);
        for (const fs::path& made : {folder, folder.parent_path()}) {
            EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
        }
        EXPECT_THAT(names(), ElementsAre(Files::FolderClaim::LOCK_FILE));
        // A second claim fails even within the process that holds the first.
        EXPECT_THROW(Files::FolderClaim{folder}, FileError);
    }
    // The lock file outlives the claim, and the new claim below still succeeds, so its mere
    // presence does not mark the folder as held.
    EXPECT_THAT(names(), ElementsAre(Files::FolderClaim::LOCK_FILE));
    EXPECT_EQ(Files::Read(folder / Files::FolderClaim::LOCK_FILE), "");
    EXPECT_NO_THROW(Files::FolderClaim{folder});
}

TEST_F(FilesTest, AClaimedFolderMovedAwayIsStillTheOneWrittenAndItsReplacementIsFree) {
    const fs::path folder = m_Folder / "data", moved = m_Folder / "moved";
    const Files::FolderClaim claim(folder);
    ASSERT_TRUE(Files::Write(folder / "prefs.json", "{}"));
    fs::rename(folder, moved);
    fs::create_directory(folder);

    // The path now names the new, empty folder, yet the write, the append and the read all go to
    // the claimed one at its new place.
    EXPECT_TRUE(Files::Write(folder / "prefs.json", R"({"level": 2})"));
    EXPECT_TRUE(Files::Append(folder / "services.jsonl", "{}\n"));
    EXPECT_EQ(Files::Read(folder / "prefs.json"), R"({"level": 2})");
    EXPECT_EQ(Files::Read(moved / "prefs.json"), R"({"level": 2})");
    EXPECT_EQ(Files::Read(moved / "services.jsonl"), "{}\n");
    EXPECT_TRUE(fs::is_empty(folder));
    // The first claim is still alive here, but it holds the folder that was moved, not whatever
    // now bears the name.
    EXPECT_NO_THROW(Files::FolderClaim{folder});
}

TEST_F(FilesTest, AScratchFolderIsNewAndPrivateAndATemporaryFolderThatIsNoneIsNamed) {
    const char* before = std::getenv("TMPDIR");
    // A copy, because setenv may invalidate the pointer that getenv gave.
    const std::string kept = before ? before : "";
    setenv("TMPDIR", m_Folder.c_str(), 1);
    const fs::path first = Files::MakeScratchFolder("tool"), second = Files::MakeScratchFolder("tool");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), m_Folder);
    EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_all);

    ASSERT_TRUE(Files::Write(m_Folder / "file", ""));
    // One path that does not exist and one that is a plain file; the error must name both the path
    // and the variable.
    for (const fs::path& bad : {m_Folder / "missing", m_Folder / "file"}) {
        setenv("TMPDIR", bad.c_str(), 1);
        try {
            Files::MakeScratchFolder("tool");
            // Reached only if no exception was thrown.
            ADD_FAILURE() << bad;
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(bad.string()), HasSubstr("TMPDIR")));
        }
    }
    // Set but empty, it means no folder, not the working one.
    setenv("TMPDIR", "", 1);
    const fs::path fallback = Files::MakeScratchFolder("zub-files-test");
    EXPECT_EQ(fallback.parent_path(), "/tmp");
    // This one lies outside m_Folder, so the fixture does not clear it away.
    fs::remove(fallback);
    // An unset variable and an empty one are different states, so each is restored as it was.
    if (before) {
        setenv("TMPDIR", kept.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

}  // namespace
