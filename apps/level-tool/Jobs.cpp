/*
 * Spreads numbered jobs over forked copies of this process and hands their texts back to the
 * parent. A child leaves its text, or its error, in a folder of its own below the data folder, and
 * its exit status tells which to expect. The parent forks while there is room, otherwise waits for
 * a child to end, reads and removes its folder, and calls `done`. After the first failure no job
 * is started, but those running are still waited for.
 */
#include "Jobs.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"

namespace LevelTool {

namespace {

std::filesystem::path FolderOf(int index) {
    return Engine::Application::DataFolder() / ("job-" + std::to_string(index));
}

/// A terminal gets one line that counts up; a log gets a line for each tenth.
void ShowProgress(int done, int count) {
    // Of 25 jobs, the third gives a log line, as 30 / 25 is 1 and 20 / 25 is 0; the second gives
    // none.
    const bool isTerminal = isatty(STDERR_FILENO) != 0;
    if (!isTerminal && done * 10 / count == (done - 1) * 10 / count) return;
    fmt::print(stderr, "info: {} of {} done{}", done, count, isTerminal && done < count ? '\r' : '\n');
}

/// A job's error is left to the parent, which prints one, so that jobs that fail alike do not all print it.
[[noreturn]] void RunInChild(int index, const std::function<std::string(int)>& job) {
    bool written = false;
    try {
        Engine::Preferences::Open(FolderOf(index) / "prefs.json");
        written = Engine::Files::Write(FolderOf(index) / "result", job(index));
    } catch (const std::exception& error) {
        Engine::Files::Write(FolderOf(index) / "error", error.what());
    }
    // The child must not return into the parent's loop, where it would fork jobs itself and clean
    // up after the parent. `_Exit` also skips the exit handlers and static destructors copied from
    // the parent.
    std::_Exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

void RunJobs(int count, int atOnce, const std::function<std::string(int)>& job,
             const std::function<void(int, const std::string&)>& done) {
    std::map<pid_t, int> running;
    bool failed = false;
    std::optional<std::string> error;
    for (int next = 0; (next < count && !failed) || !running.empty();) {
        if (next < count && !failed && std::ssize(running) < atOnce) {
            // Text still buffered here would be copied into the child and could come out twice.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child == 0) RunInChild(next, job);
            // `next` moves on only when the fork worked, so a job number is never skipped.
            if (child > 0) running[child] = next++;
            failed = child < 0;
            continue;
        }

        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        const auto result = Engine::Files::Read(FolderOf(ended.mapped()) / "result");
        // The error has to be read before the folder goes. Only the first one found is kept.
        if ((status != 0 || !result) && !error) error = Engine::Files::Read(FolderOf(ended.mapped()) / "error");
        std::filesystem::remove_all(FolderOf(ended.mapped()));
        failed = failed || status != 0 || !result;
        if (!failed) done(ended.mapped(), *result);
        ShowProgress(next - static_cast<int>(running.size()), count);
    }
    if (failed) throw Engine::Error(error.value_or("A job has failed"));
}

}  // namespace LevelTool
