/*
 * Finds a peer's methods and fields by name, and raises a `JavaError` that names the member when
 * there is none or when the values do not fit it.
 */
#include "engine/platform/JavaPeer.h"

#include <fmt/format.h>

namespace Engine {

void Detail::ThrowJavaMismatch(std::string_view member) {
    throw JavaError(fmt::format("The values do not fit the signature of the Java member \"{}\"", member));
}

JavaValue JavaPeer::Invoke(std::string_view method, std::span<const JavaValue> arguments) const {
    const auto found = m_Methods.find(method);
    if (found == m_Methods.end()) throw JavaError(fmt::format("No Java method \"{}\"", method));
    // The stored wrapper checks the count and types of the arguments before its function runs.
    return found->second(arguments);
}

const JavaValue& JavaPeer::Field(std::string_view name) const {
    const auto found = m_Fields.find(name);
    if (found == m_Fields.end()) throw JavaError(fmt::format("No Java field \"{}\"", name));
    return found->second;
}

}  // namespace Engine
