/*
 * Checks, by way of this program's fsync and flock, the order in which a file write reaches the
 * disk and the way a folder is claimed. The hooks are globals, so the write test clears its own
 * before the locals it captures go away.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "SystemCalls.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "support/TestFolder.h"

namespace {

using namespace Engine;
namespace SystemCalls = Testing::SystemCalls;
using testing::HasSubstr;
namespace fs = std::filesystem;

class SystemCallsTest : public testing::Test {
protected:
    const Testing::TestFolder m_Scratch{"zub-calls"};
    // Initialized from m_Scratch, so it must stay declared after it.
    const fs::path m_Folder = m_Scratch.Path();
};

struct Synced {
    bool folder;
    ino_t node;
    off_t size;        ///< Of a file.
    ino_t nodeAtName;  ///< What the written file's name led to as the sync was made.

    bool operator==(const Synced&) const = default;
};

// The word struct is required, as the function stat hides the type of the same name.
struct stat Facts(const fs::path& path) {
    struct stat facts {};
    stat(path.c_str(), &facts);
    return facts;
}

TEST_F(SystemCallsTest, AWriteSyncsTheNewFileAndThenTheFolderThatItWasRenamedIn) {
    const fs::path file = m_Folder / "prefs.json";
    ASSERT_TRUE(Files::Write(file, "old"));
    const ino_t old = Facts(file).st_ino;
    std::vector<Synced> synced;
    SystemCalls::s_OnSync = [&](int descriptor) {
        struct stat facts {};
        fstat(descriptor, &facts);
        const bool folder = S_ISDIR(facts.st_mode);
        // A folder's size depends on the file system, so it is noted as 0.
        synced.push_back({folder, facts.st_ino, folder ? 0 : facts.st_size, Facts(file).st_ino});
    };
    ASSERT_TRUE(Files::Write(file, "newer"));
    SystemCalls::s_OnSync = nullptr;

    const struct stat written = Facts(file), folder = Facts(m_Folder);
    // The file, with the 5 bytes of "newer", is synced while its name still leads to the old node.
    // The folder follows once the rename has taken effect.
    EXPECT_THAT(synced, testing::ElementsAre(Synced{false, written.st_ino, 5, old},
                                             Synced{true, folder.st_ino, 0, written.st_ino}));
}

TEST_F(SystemCallsTest, AFolderIsClaimedWhereALockNeedsADescriptorOpenForWriting) {
    SystemCalls::s_LocksNeedWriting = true;
    // This claim must succeed although locks through read-only descriptors are refused, and the
    // second must fail as "in use".
    const Files::FolderClaim claim(m_Folder / "data");
    try {
        Files::FolderClaim second(m_Folder / "data");
        ADD_FAILURE() << "A second claim held the folder too";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("in use"));
    }
}

}  // namespace
