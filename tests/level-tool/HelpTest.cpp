#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::IsEmpty;

/// What the program prints for these arguments.
std::string Output(const std::string& arguments) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((LEVEL_TOOL " " + arguments + " 2>&1").c_str(), "r"),
                                                     pclose);
    std::string output;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
    return output;
}

TEST(LevelTool, EveryOptionOfEveryCommandThatTakesAValueShowsItsDefault) {
    // An option's first line: its names and the kind of its value, then "=default", REQUIRED or a default in words.
    const std::regex takesValue("^  (-\\w,)?--[\\w-]+ [A-Z]+([^a-z]|$)");
    for (const char* command : {"verify", "propose", "sheet"}) {
        const std::string help = Output(std::string(command) + " --help");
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

}  // namespace
