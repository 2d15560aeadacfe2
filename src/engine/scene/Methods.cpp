/*
 * Keeps a table of named methods and calls them on components with an argument that may be empty,
 * a flag, a number or a text. `SendMessage` and `BroadcastMessage` go through `Deliver`, while
 * `BoundCall` walks the components of its stored target. Both paths pick the method with
 * `FindMethod` and run it inside `Guarded`. The `Unpack` overloads turn the argument into the
 * parameter's type.
 */
#include "engine/scene/Methods.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// Several classes may register the same name, hence a multimap. `std::less<>` allows a search by
// `string_view` without building a string.
std::multimap<std::string, Detail::Method, std::less<>> s_Methods;

bool Deliver(const std::vector<Ref<Component>>& components, std::string_view name, const MethodArgument& argument) {
    bool received = false;
    for (const Ref<Component>& component : components) {
        // The list was made before the first call, and a method called earlier in the loop may
        // have destroyed a component further on.
        if (!component || !World::IsCreated(*component)) continue;
        if (const Detail::Method* method = Detail::FindMethod(*component, name)) {
            // Set before the call, so a method that fails still counts as a receiver.
            received = true;
            Guarded(component, [&] { method->call(*component, argument); });
        }
    }
    return received;
}

template <class Value>
const Value& Expect(const MethodArgument& argument, const char* kind) {
    const Value* value = std::get_if<Value>(&argument);
    if (!value) throw InvalidCastError(fmt::format("The method takes {}", kind));
    return *value;
}

}  // namespace

bool SendMessage(SceneObject& object, std::string_view method, const MethodArgument& argument) {
    return Deliver(object.GetComponents<Component>(), method, argument);
}

bool BroadcastMessage(SceneObject& object, std::string_view method, const MethodArgument& argument) {
    // An inactive object receives nothing, not even on its own components, and the result is then
    // false.
    return object.ActiveInHierarchy() && Deliver(object.GetComponentsInChildren<Component>(), method, argument);
}

void BoundCall::Describe(Fields<BoundCall>& fields) {
    fields.Add("target", &BoundCall::m_Target);
    fields.Add("method", &BoundCall::m_Method);
    fields.Add("number", &BoundCall::m_Number);
    fields.Add("flag", &BoundCall::m_Flag);
    fields.Add("text", &BoundCall::m_Text);
    fields.AfterLoad(&BoundCall::Check);
}

void BoundCall::Check() {
    // A call without a target is valid: it loads, and `Call` does nothing.
    if (!m_Target) return;
    for (const Ref<Component>& component : m_Target->GetComponents<Component>()) {
        if (Detail::FindMethod(*component, m_Method)) return;
    }
    throw KeyNotFoundError(
        fmt::format("no component of {} has a registered method \"{}\"", m_Target->Path(), m_Method));
}

void BoundCall::Call(const MethodArgument& value) const {
    if (!m_Target) return;
    // The tests ask whether a value is stored, not what it is, so a stored 0 or false still
    // replaces `value`. With both "number" 3 and "flag" true, the method gets 3.
    const MethodArgument argument = m_Number ? MethodArgument(*m_Number)
                                    : m_Flag ? MethodArgument(*m_Flag)
                                    : m_Text ? MethodArgument(*m_Text)
                                             : value;
    // A copy, because a called method may destroy the owner of this `BoundCall` while the loop
    // still needs the name. `argument` is a copy too.
    const std::string name = m_Method;
    for (const Ref<Component>& component : m_Target->GetComponents<Component>()) {
        const Detail::Method* method = component ? Detail::FindMethod(*component, name) : nullptr;
        if (method) Guarded(component, [&] { method->call(*component, argument); });
    }
}

void Detail::AddMethod(std::string name, Method method) {
    s_Methods.emplace(std::move(name), std::move(method));
}

const Detail::Method* Detail::FindMethod(const Component& component, std::string_view name) {
    // Entries of one name stay in the order they were added, so the first one added wins if
    // several accept the component.
    for (auto [entry, end] = s_Methods.equal_range(name); entry != end; ++entry) {
        if (entry->second.accepts(component)) return &entry->second;
    }
    return nullptr;
}

void Detail::Unpack(const MethodArgument& argument, bool& value) {
    value = Expect<bool>(argument, "a flag");
}

void Detail::Unpack(const MethodArgument& argument, int& value) {
    // An argument has no whole-number kind, so an `int` parameter takes the float rounded: 2.6
    // arrives as 3.
    value = RoundToInt(Expect<float>(argument, "a number"));
}

void Detail::Unpack(const MethodArgument& argument, float& value) {
    value = Expect<float>(argument, "a number");
}

void Detail::Unpack(const MethodArgument& argument, std::string& value) {
    value = Expect<std::string>(argument, "a text");
}

}  // namespace Engine
