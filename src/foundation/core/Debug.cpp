/*
 * Turns simple values into log text and hands messages, console switches and break requests on to
 * the engine, keeping no state of its own. Exceptions go out as errors that carry only their
 * `what()` text.
 */
#include "foundation/core/Debug.h"

#include "engine/app/Application.h"
#include "engine/core/RecentErrors.h"
#include "engine/platform/Debugger.h"
#include "engine/ui/DeveloperConsole.h"

namespace Debug {

std::string Detail::TextOf(const char* text) {
    // Building a std::string from a null pointer is undefined, hence the test.
    return text ? text : "";
}

std::string Detail::TextOf(std::nullptr_t) {
    // A literal nullptr would otherwise match the header's template exactly and miss the null test
    // above.
    return {};
}

std::string Detail::TextOf(bool value) {
    return value ? "True" : "False";
}

bool IsDebugBuild() {
    return Engine::Application::IsDebugBuild();
}

bool DeveloperConsoleVisible() {
    return Engine::DeveloperConsole::IsVisible();
}

void SetDeveloperConsoleVisible(bool visible) {
    Engine::DeveloperConsole::SetVisible(visible);
}

void ClearDeveloperConsole() {
    Engine::RecentErrors::Clear();
}

void Break() {
    Engine::Debugger::Break();
}

void DebugBreak() {
    Engine::Debugger::Break();
}

void LogWarning(std::string_view message, Engine::Owner context) {
    Engine::Log::Warning(message, context);
}

void LogError(std::string_view message, Engine::Owner context) {
    Engine::Log::Error(message, context);
}

void LogException(const std::exception& exception, Engine::Owner context) {
    Engine::Log::Error(exception.what(), context);
}

void Conditional::LogInfo(std::string_view message, Engine::Owner context) {
    Engine::Log::Info(message, context);
}

}  // namespace Debug
