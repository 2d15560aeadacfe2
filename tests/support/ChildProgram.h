#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Program.h"
#include "engine/core/Log.h"

namespace Testing {

/// How a program ended that ran in a process of its own.
struct ProgramEnd {
    int status = -1;  ///< The exit status; -1 when a signal ended it.
    std::vector<Engine::Log::Entry> log;
};

/// Runs the program in a child process, as its `main` would with these arguments after the program's name, and waits
/// for it to end. `prepare` runs in the child first. The test's runtime, if any, must not have started.
ProgramEnd RunInChild(const Engine::Program& program, std::vector<std::string> arguments,
                      const std::function<void()>& prepare = {});

/// The messages of that level, oldest first.
std::vector<std::string> MessagesOf(const ProgramEnd& end, Engine::Log::Level level);

}  // namespace Testing
