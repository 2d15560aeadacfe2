#pragma once

#include <string>
#include <string_view>

#include "engine/platform/JavaObject.h"

namespace Engine {

/// A class that the bridge can reach, given to `Registry::Add`. The last one of a name holds.
struct JavaClassDefinition {
    std::string name;
    /// Its static methods and fields.
    std::shared_ptr<JavaPeer> statics = std::make_shared<JavaPeer>();
    /// Its constructor without arguments: fills a new object. Empty for a class that cannot be constructed.
    std::function<void(JavaPeer&)> construct;
};

/// A handle to a Java class. A default one is null.
class JavaClass {
public:
    JavaClass() = default;
    /// Raises `JavaError` when the program has no such class.
    explicit JavaClass(std::string_view name);

    /// Whether the program was built with that class: what tells a program with a plugin from one without.
    static bool Exists(std::string_view name);

    explicit operator bool() const { return static_cast<bool>(m_Statics); }

    /// Raises `JavaError` when the class has no constructor.
    JavaObject New() const;

    template <class Result = void, class... Arguments>
    Result CallStatic(std::string_view method, const Arguments&... arguments) const {
        return m_Statics.Call<Result>(method, arguments...);
    }

    template <class T>
    T GetStatic(std::string_view field) const {
        return m_Statics.Get<T>(field);
    }

private:
    JavaObject m_Statics;
    std::function<void(JavaPeer&)> m_Construct;
};

}  // namespace Engine
