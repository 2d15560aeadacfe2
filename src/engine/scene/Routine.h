#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

class RunningRoutine;

/// Work that runs across frames: a coroutine that a component starts with `StartRoutine`.
///
///     Engine::Routine Door::Co_Open(float delay) {
///         co_await Engine::Seconds(delay);
///         co_await Co_Slide();  // runs on the same host; its errors come out here
///         while (!IsClear()) co_await Engine::NextFrame();
///     }
///
/// Starting a routine runs it to its first wait. It stops when its host's object is deactivated or the host is
/// destroyed, and its locals are destroyed then; one that stops itself runs on to its next wait. An error that escapes
/// it is logged and ends it. Routines take arguments by value and are never capturing lambdas, because both would be
/// gone by the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<promise_type> awaiter;
        std::exception_ptr error;
    };

    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame awaiter);
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// What a routine can wait for, besides another routine. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { None, Frame, EndOfFrame, FixedStep, ScaledTime, RealTime };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    Kind kind = Kind::None;
    float seconds = 0.f;
};

/// Resumes after the updates of the next frame.
inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}

/// Resumes once this frame is drawn; when it is already, at the end of the next.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Resumes after the next physics step.
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

/// Resumes in the first later frame by which that much scaled time has passed.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTime, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// A started routine: true while it runs, false once it has ended or was stopped.
/// `co_await handle` waits for that, whichever component hosts it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Referable> running) : m_Running(running) {}

    explicit operator bool() const { return static_cast<bool>(m_Running); }
    /// Does nothing when the routine is over.
    void Stop() const;

private:
    Ref<Referable> m_Running;
};

Routine operator co_await(RoutineHandle handle);

}  // namespace Engine
