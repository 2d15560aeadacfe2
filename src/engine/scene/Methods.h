#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"

/// Calling components by method name, for the methods that `Registry::AddMethod` has named.
namespace Engine {

using MethodArgument = std::variant<std::monostate, bool, float, std::string>;

/// Calls the method on every created component of the object that has it. Each error is logged.
/// Returns whether there was a receiver.
bool SendMessage(SceneObject& object, std::string_view method, const MethodArgument& argument = {});

/// The same for the object and its active descendants.
bool BroadcastMessage(SceneObject& object, std::string_view method, const MethodArgument& argument = {});

/// A call that a scene binds, to a button's click for instance:
///
///     {"target": "Spawner", "method": "Spawn", "number": 3}
///
/// Loading fails when no component of the target has that method.
class BoundCall {
public:
    static void Describe(Fields<BoundCall>& fields);

    /// The method gets the stored "number", "flag" or "text" if there is one, and else `value`.
    void Call(const MethodArgument& value = {}) const;

private:
    void Check();

    Ref<SceneObject> m_Target;
    std::string m_Method;
    std::optional<float> m_Number;
    std::optional<bool> m_Flag;
    std::optional<std::string> m_Text;
};

namespace Detail {

struct Method {
    bool (*accepts)(const Component& component);
    std::function<void(Component&, const MethodArgument&)> call;
};

void AddMethod(std::string name, Method method);
/// Null when the component has no method of that name.
const Method* FindMethod(const Component& component, std::string_view name);

/// These raise `InvalidCastError` for an argument of another kind.
void Unpack(const MethodArgument& argument, bool& value);
void Unpack(const MethodArgument& argument, int& value);
void Unpack(const MethodArgument& argument, float& value);
void Unpack(const MethodArgument& argument, std::string& value);

}  // namespace Detail

}  // namespace Engine
