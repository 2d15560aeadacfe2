#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// A parameter type for a callable that is only called before the function returns. It never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<Result, F&, Args...>)
        FunctionRef(F&& callable)
        : m_Callable(static_cast<void*>(const_cast<std::remove_cvref_t<F>*>(&callable))),
          m_Call([](void* target, Args... args) {
              return static_cast<Result>(
                  (*static_cast<std::remove_reference_t<F>*>(target))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return m_Call(m_Callable, std::forward<Args>(args)...); }

private:
    void* m_Callable;
    Result (*m_Call)(void*, Args...);
};

}  // namespace Engine
