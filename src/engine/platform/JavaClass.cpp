/*
 * Resolves Java class names against the definitions in the current registry. A `JavaClass` keeps
 * the statics and constructor it found, so later use needs no second look-up.
 */
#include "engine/platform/JavaClass.h"

#include <fmt/format.h>

#include "engine/app/Registry.h"

namespace Engine {
namespace {

std::optional<JavaClassDefinition> FindDefinition(std::string_view name) {
    std::optional<JavaClassDefinition> found;
    for (JavaClassDefinition& definition : Registry::Current().All<JavaClassDefinition>()) {
        // The search goes on after a match, so the last of several definitions with the same name
        // counts.
        if (definition.name == name) found = std::move(definition);
    }
    return found;
}

}  // namespace

JavaClass::JavaClass(std::string_view name) {
    const auto definition = FindDefinition(name);
    if (!definition) throw JavaError(fmt::format("No Java class \"{}\"", name));
    m_Statics = JavaObject(definition->statics);
    m_Construct = definition->construct;
}

bool JavaClass::Exists(std::string_view name) {
    return FindDefinition(name).has_value();
}

JavaObject JavaClass::New() const {
    // A class may be defined for its statics alone; only creating an object of it throws.
    if (!m_Construct) throw JavaError("The Java class has no constructor");
    auto peer = std::make_shared<JavaPeer>();
    m_Construct(*peer);
    return JavaObject(std::move(peer));
}

}  // namespace Engine
