/*
 * Runs the built level tool as a child process and checks its help texts, its reports and its
 * errors by the text it prints and the status it exits with. The tests go through RunTool, which
 * hands one argument string to a shell and returns both results. The help tests split that text
 * into lines and collect the offending ones, so a failure lists them. Tests that need input or
 * output files give the tool a Scratch folder, which must outlive the run because its destructor
 * deletes the files.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::IsEmpty;

struct End {
    std::string output;
    // Stays -1 when the pipe cannot be opened or no normal exit is reported, so it equals neither
    // EXIT_SUCCESS nor EXIT_FAILURE.
    int status = -1;
};

/// Runs the program with these arguments, and tells what it printed and its exit status.
End RunTool(const std::string& arguments) {
    // LEVEL_TOOL has to be a string literal, since it is joined to the space after it at compile
    // time. The shell splits the arguments, and 2>&1 puts errors into the same text as the report.
    FILE* pipe = popen((LEVEL_TOOL " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return {};
    End end;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) end.output += buffer.data();
    // The loop has read to the end of the output, so the program is not stopped by a closed pipe.
    // A line longer than the buffer came in pieces that were joined again.
    const int status = pclose(pipe);
    if (WIFEXITED(status)) end.status = WEXITSTATUS(status);
    return end;
}

std::string Output(const std::string& arguments) {
    return RunTool(arguments).output;
}

TEST(LevelTool, EveryOptionOfEveryCommandThatTakesAValueShowsItsDefault) {
    // An option's first line: its names and the kind of its value, then "=default", REQUIRED or a default in words.
    const std::regex takesValue("^  (-\\w,)?--[\\w-]+ [A-Z]+([^a-z]|$)");
    // The kind's capitals may not run on into small letters: in "--flag Prints" the pattern takes
    // the P and then fails on the r, so a description is not mistaken for a value.
    for (const char* command : {"verify", "propose", "sheet"}) {
        const std::string help = Output(std::string(command) + " --help");
        // Without this check an empty help would pass, as it has no lines to find fault with.
        ASSERT_THAT(help, testing::HasSubstr("--seed")) << command;
        std::vector<std::string> bare;
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, takesValue) && !std::regex_search(line, std::regex("=|REQUIRED|\\(default: ")))
                bare.push_back(line);
        }
        EXPECT_THAT(bare, IsEmpty()) << command;
    }
    EXPECT_THAT(Output("verify --help"), testing::ContainsRegex("--trials INT[^\n]*=40\n"));
    EXPECT_THAT(Output("sheet --help"), testing::ContainsRegex("--tile-width INT[^\n]*=180\n"));
}

TEST(LevelTool, EveryOptionOfEveryCommandSaysWhatItIsFor) {
    // The help gives an option's names and kind in 30 columns, and its text after them or alone on the next line.
    const std::string indent(30, ' ');
    // Counting from 0, columns 28 and 29 must be blank and column 30 filled. A long name that
    // reaches column 28 makes the search return 28, so it is not taken for text.
    const auto hasText = [&](const std::string& line) {
        return line.size() > indent.size() && line.find_first_not_of(' ', indent.size() - 2) == indent.size();
    };
    for (const char* command : {"verify", "propose", "sheet"}) {
        std::vector<std::string> lines;
        std::istringstream help(Output(std::string(command) + " --help"));
        for (std::string line; std::getline(help, line);) lines.push_back(line);
        // An empty line at the end lets the loop look at lines[i + 1] for the last real line too.
        lines.emplace_back();
        std::vector<std::string> bare;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // The next line counts only if its first 30 columns are blank; otherwise the text of
            // the following option would pass for this one's.
            const bool textBelow = lines[i + 1].starts_with(indent) && hasText(lines[i + 1]);
            if (lines[i].starts_with("  -") && !hasText(lines[i]) && !textBelow) bare.push_back(lines[i]);
        }
        EXPECT_THAT(bare, IsEmpty()) << command;
    }
}

TEST(LevelTool, VerifySaysWhatItsReportMeansAndWhichLevelsItPlaysMirrored) {
    const std::string help = Output("verify --help");
    EXPECT_THAT(help, testing::ContainsRegex("\n +undecided +[a-z]"));
    EXPECT_THAT(help, testing::ContainsRegex("\n +tangled +[a-z]"));
    EXPECT_THAT(help, testing::ContainsRegex("--trials [^\n]*\n[^\n]*mirrored for the normal levels from Level_4 on"));
}

TEST(LevelTool, VerifyFailsWhenALevelIsWeakAndSucceedsWhenAllHold) {
    const End weak = RunTool("verify --error 3 --trials 2 --jobs 1 Level_20");
    EXPECT_THAT(weak.output, testing::HasSubstr("weak: Level_20"));
    EXPECT_EQ(weak.status, EXIT_FAILURE);

    const End holds = RunTool("verify --error 0 --trials 1 --jobs 1 Level_1");
    EXPECT_THAT(holds.output, testing::Not(testing::HasSubstr("weak:")));
    EXPECT_EQ(holds.status, EXIT_SUCCESS);
}

TEST(LevelTool, VerifyPlaysMirroredTrialsOfTheLevelsThatTheGameMirrors) {
    // The game draws a stand-in for a level past the last from Level_4 to the last, and mirrors half of them.
    const std::pair<const char*, int> cases[] = {{"Level_3", 1}, {"Level_4", 2}, {"Level_104", 2}, {"Challenge_4", 1}};
    // One trial is asked for, so a mirrored level reports "won 2 of 2" and others "won 1 of 1".
    // Level_3 and Level_4 lie on either side of the lower limit, and Challenge_4 shows that the
    // number alone does not decide.
    for (const auto& [level, trials] : cases) {
        const End end = RunTool(std::string("verify --error 0 --trials 1 --jobs 1 ") + level);
        // The last group keeps "won 1 of 1" from matching the start of "won 1 of 10".
        EXPECT_THAT(end.output, testing::ContainsRegex(fmt::format("won {0} of {0}($|[^0-9])", trials))) << level;
        EXPECT_EQ(end.status, EXIT_SUCCESS) << level;
    }
}

/// A folder of its own for a test's files, removed with it.
class Scratch {
public:
    // The process id keeps test processes that run at the same time apart. Two Scratch objects
    // alive in one process would share a folder.
    Scratch() : m_Folder(std::filesystem::temp_directory_path() / ("level-tool-test-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_Folder);
    }
    ~Scratch() { std::filesystem::remove_all(m_Folder); }

    /// Writes the file, and names it.
    std::string Write(const std::string& name, const std::string& text) const {
        // An output stream creates no folders, so a name such as game/levels/Level_20.level needs
        // its parents made first.
        std::filesystem::create_directories((m_Folder / name).parent_path());
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the tool opens the file.
        std::ofstream(m_Folder / name) << text;
        return (m_Folder / name).string();
    }
    std::string Path() const { return m_Folder.string(); }

private:
    std::filesystem::path m_Folder;
};

TEST(LevelTool, ProposeEndsBySayingWhereItWroteTheLevel) {
    const Scratch scratch;
    const std::string recipes =
        scratch.Write("recipes.json", R"({"Level_12": {"width": 4, "rows": [3, 3], "pieces": [3, 3]}})");
    const End end = RunTool("propose --trials 0 --recipes " + recipes + " --out " + scratch.Path() + " Level_12");
    EXPECT_THAT(end.output, testing::EndsWith("\nwrote " + scratch.Path() + "/Level_12.level\n"));
    EXPECT_EQ(end.status, EXIT_SUCCESS);
}

TEST(LevelTool, AnErrorThatEveryJobMeetsIsPrintedOnce) {
    const Scratch scratch;
    scratch.Write("game/levels/Level_20.level", "| a a |\n\nbatch a=X9\n");
    const End end = RunTool("verify --trials 1 --jobs 2 --assets " + scratch.Path() + " Level_20");
    EXPECT_THAT(end.output, testing::ContainsRegex("error: [^\n]*Level_20[^\n]*X9"));
    // The level and its mirror are played by jobs of their own.
    std::size_t times = 0;
    // Counts over the whole output, so a second job repeating the message would make it 2.
    for (auto at = end.output.find("X9"); at != std::string::npos; at = end.output.find("X9", at + 1)) ++times;
    EXPECT_EQ(times, 1u) << end.output;
    EXPECT_EQ(end.status, EXIT_FAILURE);
}

}  // namespace
