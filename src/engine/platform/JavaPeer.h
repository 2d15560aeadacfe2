#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"

namespace Engine {

/// A missing class, method or field, or a call whose arguments fit no method.
struct JavaError : Error {
    using Error::Error;
};

/// What crosses the Java bridge: a bool, `int`, `std::int64_t`, float, `std::string`, `std::vector<std::string>` or
/// `JavaObject`. Empty for null. Numbers are never converted: an `int` does not fit a 64-bit parameter.
using JavaValue = std::any;

namespace Detail {

template <class T>
constexpr bool IS_OPTIONAL = false;
template <class T>
constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
JavaValue ToJava(const T& value) {
    if constexpr (IS_OPTIONAL<T>) {
        return value ? ToJava(*value) : JavaValue();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(value);
    } else {
        return value;
    }
}

[[noreturn]] void ThrowJavaMismatch(std::string_view member);

template <class T>
T FromJava([[maybe_unused]] const JavaValue& value, [[maybe_unused]] std::string_view member) {
    if constexpr (IS_OPTIONAL<T>) {
        return value.has_value() ? T(FromJava<typename T::value_type>(value, member)) : std::nullopt;
    } else if constexpr (!std::is_void_v<T>) {
        const T* held = std::any_cast<T>(&value);
        if (!held) ThrowJavaMismatch(member);
        return *held;
    }
}

}  // namespace Detail

/// The far side of the Java bridge, in process: the methods and fields of one object, or the static ones of a class.
///
///     auto vibrator = std::make_shared<JavaPeer>();
///     vibrator->AddMethod("vibrate", [](std::int64_t milliseconds) { ... });
class JavaPeer {
public:
    /// `function` takes and returns what a `JavaValue` may hold; a `std::optional` stands for what may be null.
    template <class Function>
    void AddMethod(std::string name, Function function) {
        AddTyped(std::move(name), std::function(std::move(function)));
    }

    template <class T>
    void SetField(std::string name, const T& value) {
        m_Fields.insert_or_assign(std::move(name), Detail::ToJava(value));
    }

    /// These raise `JavaError`. An error that the method itself raises passes through unchanged.
    JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) const;
    const JavaValue& Field(std::string_view name) const;

private:
    template <class Result, class... Parameters>
    void AddTyped(std::string name, std::function<Result(Parameters...)> function) {
        m_Methods[name] = [name, function](std::span<const JavaValue> arguments) {
            if (arguments.size() != sizeof...(Parameters)) Detail::ThrowJavaMismatch(name);
            const auto call = [&]<std::size_t... I>(std::index_sequence<I...>) {
                return function(Detail::FromJava<std::decay_t<Parameters>>(arguments[I], name)...);
            };
            if constexpr (std::is_void_v<Result>) {
                call(std::index_sequence_for<Parameters...>());
                return JavaValue();
            } else {
                return Detail::ToJava(call(std::index_sequence_for<Parameters...>()));
            }
        };
    }

    std::map<std::string, std::function<JavaValue(std::span<const JavaValue>)>, std::less<>> m_Methods;
    std::map<std::string, JavaValue, std::less<>> m_Fields;
};

}  // namespace Engine
