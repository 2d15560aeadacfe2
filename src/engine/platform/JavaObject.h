#pragma once

#include <array>
#include <memory>

#include "engine/platform/JavaPeer.h"

namespace Engine {

/// A handle that keeps a Java object alive. Using a null one raises `NullReferenceError`. Main thread only.
///
///     JavaObject storage = JavaClass("io.example.Storage").New();
///     storage.Call("Initialize", JavaClass(Java::PLAYER_CLASS).GetStatic<JavaObject>(Java::CURRENT_ACTIVITY));
///     auto text = storage.Call<std::optional<std::string>>("Read", "notes.txt");
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaPeer> peer) : m_Peer(std::move(peer)) {}

    explicit operator bool() const { return m_Peer != nullptr; }

    /// Ask for a `std::optional` where the result may be null. Raises `JavaError`, and whatever the method raises.
    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) const {
        const std::array<JavaValue, sizeof...(Arguments)> values{Detail::ToJava(arguments)...};
        return Detail::FromJava<Result>(Peer()->Invoke(method, values), method);
    }

    template <class T>
    T Get(std::string_view field) const {
        return Detail::FromJava<T>(Peer()->Field(field), field);
    }

private:
    /// A copy, so that the object outlives a call that drops its last handle.
    std::shared_ptr<JavaPeer> Peer() const {
        if (!m_Peer) throw NullReferenceError("Use of a null Java object");
        return m_Peer;
    }

    std::shared_ptr<JavaPeer> m_Peer;
};

}  // namespace Engine
