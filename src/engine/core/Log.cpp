/*
 * Funnels each message into one writer, which either appends it to the newest capture or prints it
 * to standard error. Captures form a stack through `s_Capture` and `m_Previous`, so they must end
 * in the reverse order of their creation. Errors also enter `RecentErrors`, even while a capture
 * holds them back from the terminal.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/core/RecentErrors.h"

namespace Engine::Log {

namespace {

Capture* s_Capture = nullptr;

void Write(Level level, std::string_view message, Owner context) {
    const std::string where = context ? context->LogName() : std::string();
    if (s_Capture) {
        s_Capture->entries.push_back({level, std::string(message), where});
        return;
    }
    const char* prefix = level == Level::Info ? "info: " : level == Level::Warning ? "warning: " : "error: ";
    std::string text = prefix;
    // The prefix is repeated after each line break: a warning of two lines, "a" and "b", prints as
    // "warning: a" and "warning: b".
    for (const char character : message) {
        text += character;
        if (character == '\n') text += prefix;
    }
    if (!where.empty()) text += " (" + where + ")";
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Info(std::string_view message, Owner context) {
    Write(Level::Info, message, context);
}

void Warning(std::string_view message, Owner context) {
    Write(Level::Warning, message, context);
}

void Error(std::string_view message, Owner context) {
    RecentErrors::Add(message);
    Write(Level::Error, message, context);
}

// Rethrows to learn the type of the current exception; with none being handled, `throw;` ends the
// process.
void CurrentException(Owner context) {
    try {
        throw;
    } catch (const std::exception& error) {
        Error(error.what(), context);
    } catch (...) {
        Error("An error of an unknown kind was raised", context);
    }
}

Capture::Capture() : m_Previous(std::exchange(s_Capture, this)) {}

Capture::~Capture() {
    s_Capture = m_Previous;
}

std::vector<std::string> Capture::Take(Level level) {
    std::vector<std::string> messages;
    for (const Entry& entry : entries) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    std::erase_if(entries, [&](const Entry& entry) { return entry.level == level; });
    return messages;
}

}  // namespace Engine::Log
