#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

/// The log: standard error, each line starting with "info:", "warning:" or "error:".
/// A `context` adds that object's path to the line. Main thread only.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string message;
    std::string context;
};

void Info(std::string_view message, Owner context = {});
void Warning(std::string_view message, Owner context = {});
void Error(std::string_view message, Owner context = {});

/// Logs the exception being handled as an error. Call it inside a `catch`.
void CurrentException(Owner context = {});

/// While it lives, entries are collected here instead of being printed. The newest capture gets them.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    /// Removes and returns the messages of that level, oldest first.
    std::vector<std::string> Take(Level level);

    std::vector<Entry> entries;

private:
    Capture* m_Previous;
};

}  // namespace Engine::Log

namespace Engine {

/// Runs `call`. An error that escapes it is logged with the path of `context` and ends that call only.
/// Returns whether the call ended normally. Every place where the runtime calls out goes through this.
template <class Call>
bool Guarded(Owner context, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        Log::CurrentException(context);
        return false;
    }
}

}  // namespace Engine
