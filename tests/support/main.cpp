#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

// Static state is part of the toolkit's design, so a test that starts a runtime cannot share its process with another.
// CTest runs each test alone. A program run by hand that selects more than one test runs each in a child process of
// its own, forked before any test has run, and sums up at the end as GoogleTest does.

namespace {

using testing::TestEventListener;
using testing::UnitTest;

/// Writes the full names of the tests that the command line selects, one a line, and ends the process before they run.
class SelectionWriter : public testing::EmptyTestEventListener {
public:
    explicit SelectionWriter(FILE* list) : m_List(list) {}

    void OnTestProgramStart(const UnitTest& tests) override {
        for (int i = 0; i < tests.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *tests.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                if (test.should_run()) std::fprintf(m_List, "%s.%s\n", suite.name(), test.name());
            }
        }
        std::fflush(m_List);
        std::_Exit(EXIT_SUCCESS);
    }

private:
    FILE* m_List;
};

/// Passes on only what the printer says about each test, leaving the sums to the parent.
class TestLinesOnly : public testing::EmptyTestEventListener {
public:
    explicit TestLinesOnly(TestEventListener* printer) : m_Printer(printer) {}

    void OnTestStart(const testing::TestInfo& test) override { m_Printer->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override { m_Printer->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& test) override { m_Printer->OnTestEnd(test); }

private:
    std::unique_ptr<TestEventListener> m_Printer;
};

/// Whether the filter can only name one test, as CTest's do.
bool NamesOneTest(const std::string& filter) {
    return filter.find_first_of("*?:-") == std::string::npos;
}

/// The tests that RUN_ALL_TESTS would run, found in a child process.
std::vector<std::string> SelectedTests() {
    FILE* list = std::tmpfile();
    if (!list) return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        UnitTest::GetInstance()->listeners().Append(new SelectionWriter(list));
        std::_Exit(RUN_ALL_TESTS());
    }
    waitpid(child, nullptr, 0);
    std::rewind(list);
    std::vector<std::string> names(1);
    for (int letter; (letter = std::fgetc(list)) != EOF;) {
        if (letter == '\n') {
            names.emplace_back();
        } else {
            names.back() += static_cast<char>(letter);
        }
    }
    std::fclose(list);
    names.pop_back();
    return names;
}

/// Runs one test in a child process, and tells whether it passed.
bool RunInChild(const std::string& name) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The selection has taken the shard already.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        GTEST_FLAG_SET(filter, name);
        testing::TestEventListeners& listeners = UnitTest::GetInstance()->listeners();
        listeners.Append(new TestLinesOnly(listeners.Release(listeners.default_result_printer())));
        const int status = RUN_ALL_TESTS();
        std::fflush(nullptr);
        std::exit(status);
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) std::printf("[  FAILED  ] %s, ended by signal %d\n", name.c_str(), WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Tests(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

int RunEachInChild(const std::vector<std::string>& names) {
    std::printf("[==========] Running %s, each in a process of its own.\n", Tests(names.size()).c_str());
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        if (!RunInChild(name)) failed.push_back(name);
    }
    std::printf("[==========] %s ran.\n", Tests(names.size()).c_str());
    std::printf("[  PASSED  ] %s.\n", Tests(names.size() - failed.size()).c_str());
    if (failed.empty()) return EXIT_SUCCESS;
    std::printf("[  FAILED  ] %s, listed below:\n", Tests(failed.size()).c_str());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Tests run side by side, where the software renderer's threads would only wait for one another.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests) && !NamesOneTest(GTEST_FLAG_GET(filter))) {
        const std::vector<std::string> names = SelectedTests();
        if (names.size() > 1) return RunEachInChild(names);
    }
    return RUN_ALL_TESTS();
}
