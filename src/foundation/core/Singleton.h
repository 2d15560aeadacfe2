#pragma once

namespace Kestrune::Core::Singletons {

/// Base of a plain object `T` that is made at its first use. It is never destroyed, so it can still be used while the
/// program shuts down.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        static T& instance = *new T;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Kestrune::Core::Singletons
