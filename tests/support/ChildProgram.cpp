/*
 * Runs a whole program in a forked child and brings back its exit status and log. The child
 * captures the log and sends it through a pipe as JSON pairs of level and message; the parent
 * reads to the end of the pipe, waits for the child and rebuilds the entries, with an empty
 * context.
 */
#include "support/ChildProgram.h"

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Json.h"

namespace Testing {

ProgramEnd RunInChild(const Engine::Program& program, std::vector<std::string> arguments,
                      const std::function<void()>& prepare) {
    int ends[2];
    if (pipe(ends) != 0) return {};
    // Output still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (prepare) prepare();
        arguments.insert(arguments.begin(), "program");
        std::vector<char*> argv;
        // These pointers lead into the strings of arguments, which must not change from here on.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        Engine::Json log = Engine::Json::array();
        int status = EXIT_FAILURE;
        {
            Engine::Log::Capture capture;
            status = Engine::RunProgram(program, static_cast<int>(argv.size()), argv.data());
            for (const Engine::Log::Entry& entry : capture.entries) {
                log.push_back({static_cast<int>(entry.level), entry.message});
            }
        }
        const std::string text = Engine::FormatJson(log);
        // A pipe may take only part of a long text, so the rest is sent again from where it
        // stopped.
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t count = write(ends[1], text.data() + written, text.size() - written);
            if (count <= 0) std::_Exit(EXIT_FAILURE);
            written += static_cast<std::size_t>(count);
        }
        std::fflush(nullptr);
        // Leaves without destructors or exit handlers, which belong to the parent's copy of the
        // test; hence the flush by hand.
        std::_Exit(status);
    }
    // While the parent holds a write end itself, read would never report the end.
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(ends[0]);

    ProgramEnd end;
    int status = 0;
    // Only after reading: a child blocked on a full pipe could not exit.
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) end.status = WEXITSTATUS(status);
    // An empty log still arrives as "[]"; no text means that the child ended before sending it.
    if (!text.empty()) {
        for (const Engine::Json& entry : Engine::ParseJson(text)) {
            end.log.push_back({static_cast<Engine::Log::Level>(entry[0].get<int>()), entry[1].get<std::string>(), ""});
        }
    }
    return end;
}

std::vector<std::string> MessagesOf(const ProgramEnd& end, Engine::Log::Level level) {
    std::vector<std::string> messages;
    for (const Engine::Log::Entry& entry : end.log) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    return messages;
}

}  // namespace Testing
