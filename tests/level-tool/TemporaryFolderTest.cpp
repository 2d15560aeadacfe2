/*
 * Runs the level tool with TMPDIR set to paths that cannot serve as a temporary folder: the help
 * must still work, and a real run must fail with one line naming the path.
 */
#include <array>
#include <cstdio>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct End {
    int status = -1;
    std::string output;
};

/// How the program ends with these arguments and that TMPDIR.
End RunWith(const std::string& temporaryFolder, const std::string& arguments) {
    // The assignment before the command holds for that command alone and leaves the test's own
    // environment unchanged.
    FILE* pipe = popen(("TMPDIR='" + temporaryFolder + "' " LEVEL_TOOL " " + arguments + " 2>&1").c_str(), "r");
    End end;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) end.output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return end;
}

TEST(LevelTool, ABadTemporaryFolderIsNamedInOneLineAndTheHelpNeedsNone) {
    for (const char* folder : {"/no/such/folder", "/dev/null", "/etc/hostname"}) {
        SCOPED_TRACE(folder);
        const End help = RunWith(folder, "verify --help");
        EXPECT_EQ(help.status, 0);
        EXPECT_THAT(help.output, HasSubstr("--trials"));

        const End verify = RunWith(folder, "verify Level_1 --trials 1");
        EXPECT_NE(verify.status, 0);
        // MatchesRegex has to match the whole output, so a second line of any kind fails here.
        EXPECT_THAT(verify.output, MatchesRegex("error: [^\n]*" + std::string(folder) + "[^\n]*TMPDIR[^\n]*\n"));
    }
}

}  // namespace
