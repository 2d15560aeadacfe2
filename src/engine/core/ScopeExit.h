#pragma once

#include <utility>

namespace Engine {

/// Calls its function when it goes out of scope, however that happens. As a routine's local, that includes the routine
/// being stopped. The function must not raise an error.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : m_Function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_Function(); }

private:
    Function m_Function;
};

}  // namespace Engine
