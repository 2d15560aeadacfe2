/*
 * Ties `co_await` to the scheduler: the awaiting frame's `RunningRoutine` enters an awaited
 * routine or takes on a `Wait`.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineScheduler.h"

namespace Engine {

void Routine::await_suspend(Frame awaiter) {
    awaiter.promise().running->Enter(m_Frame);
}

void Routine::await_resume() const {
    // An error that ended the awaited routine is raised again in the awaiting one.
    if (m_Frame.promise().error) std::rethrow_exception(m_Frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().running->Await(*this);
}

void RoutineHandle::Stop() const {
    if (const auto running = m_Running.As<RunningRoutine>()) running->Stop();
}

Routine operator co_await(RoutineHandle handle) {
    while (handle) co_await NextFrame();
}

}  // namespace Engine
