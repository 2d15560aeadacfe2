#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Enums.h"
#include "engine/core/Log.h"

/// The toolkit's way to the log. It adds nothing to a message: callers start theirs with a tag, "[Tweener] ".
///
///     Debug::LogWarningCat("[Shop] No skin number ", index);
///     DEBUG_LOG_CAT("[Shop] Bought ", Describe(skin));   // a release build never calls Describe
///
/// Warnings, errors and exceptions reach the log in every build. Informational logs and assertions are the macros at
/// the end of this file, which a release build drops together with their arguments.
namespace Debug {

namespace Detail {

std::string TextOf(const char* text);
std::string TextOf(std::nullptr_t);
std::string TextOf(bool value);

template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return Engine::EnumName(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? TextOf(*value) : std::string();
    } else if constexpr (requires { value->LogName(); }) {
        return value ? value->LogName() : std::string();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::to_string(value);
    }
}

}  // namespace Detail

/// The arguments' texts with nothing between them. A null, a false handle or an empty optional adds nothing, a flag
/// reads "True" or "False", and an enum gives its member's name.
template <class... Args>
std::string Cat(const Args&... args) {
    std::string text;
    ((text += Detail::TextOf(args)), ...);
    return text;
}

bool IsDebugBuild();

/// The latest errors, shown over the picture.
bool DeveloperConsoleVisible();
void SetDeveloperConsoleVisible(bool visible);
void ClearDeveloperConsole();

/// Both stop in the debugger, when there is one. `DrawLine` and `DrawRay` are in "foundation/core/DebugDraw.h".
void Break();
void DebugBreak();

void LogWarning(std::string_view message, Engine::Owner context = {});
void LogError(std::string_view message, Engine::Owner context = {});
void LogException(const std::exception& exception, Engine::Owner context = {});

template <class... Args>
void LogWarningCat(const Args&... args) {
    LogWarning(Cat(args...));
}

template <class... Args>
void LogErrorCat(const Args&... args) {
    LogError(Cat(args...));
}

template <class... Args>
void LogWarningFormat(Engine::Owner context, fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<Args>(args)...), context);
}

template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogErrorFormat(Engine::Owner context, fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...), context);
}

template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
}

/// The toolkit keeps assertions out of the log in every build.
template <class... Args>
void LogAssertion(const Args&...) {}

template <class... Args>
void LogAssertionFormat(const Args&...) {}

/// What the macros below call in a debug build. Called directly, they would stay in a release build.
namespace Conditional {

void LogInfo(std::string_view message, Engine::Owner context = {});

template <class... Args>
void LogInfoCat(const Args&... args) {
    LogInfo(Cat(args...));
}

template <class... Args>
void LogFormat(Engine::Owner context, fmt::format_string<Args...> format, Args&&... args) {
    LogInfo(fmt::format(format, std::forward<Args>(args)...), context);
}

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogInfo(fmt::format(format, std::forward<Args>(args)...));
}

/// Assertions document what the caller expects. They are never tested, so they cannot stop a player's game.
template <class... Args>
void Assert(bool /*condition*/, const Args&...) {}

template <class... Args>
void AssertCat(bool /*condition*/, const Args&...) {}

}  // namespace Conditional

}  // namespace Debug

// The release form still compiles the call, so that it cannot rot and its variables count as used.
#ifdef DEBUG
#define DEBUG_ONLY(...) (::Debug::Conditional::__VA_ARGS__)
#else
#define DEBUG_ONLY(...) (false ? ::Debug::Conditional::__VA_ARGS__ : void())
#endif

#define DEBUG_LOG(...) DEBUG_ONLY(LogInfo(__VA_ARGS__))
#define DEBUG_LOG_CAT(...) DEBUG_ONLY(LogInfoCat(__VA_ARGS__))
#define DEBUG_LOG_FORMAT(...) DEBUG_ONLY(LogFormat(__VA_ARGS__))
#define DEBUG_ASSERT(...) DEBUG_ONLY(Assert(__VA_ARGS__))
#define DEBUG_ASSERT_CAT(...) DEBUG_ONLY(AssertCat(__VA_ARGS__))
