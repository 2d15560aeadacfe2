/*
 * Drives coroutines frame by frame. Each started routine is a chain of frames, and resuming it
 * runs the innermost one until a frame asks for a wait or the whole chain has ended. Three passes,
 * after updates, after physics steps and at the end of a frame, walk one shared list and resume
 * the entries whose wait is due. Routines that are over are only flagged during a pass; `Sweep`
 * frees them later, so indexes and the executing object stay valid meanwhile.
 */
#include "engine/scene/RoutineScheduler.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

/// Frame times add up with rounding errors, which must not cost a wait one more frame.
constexpr double TIME_TOLERANCE = 1e-5;

std::vector<std::unique_ptr<RunningRoutine>> s_Routines;
// These counters date the waits. One begun before pass 8 stores 7 and is due in it; one begun
// during pass 8 stores 8 and is due in pass 9.
std::int64_t s_FixedStepPasses = 0;
std::int64_t s_EndOfFramePasses = 0;
bool s_AnyOver = false;

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, Owner host) : m_Root(std::move(routine)), m_Host(host) {
    Enter(m_Root.m_Frame);
}

// May run twice for one routine: when it stops itself, the first call only marks it and the one at
// the end of `Resume` destroys the frame. Moving `m_Root` out leaves it empty, so another `Stop`,
// even from the destructor of a local, finds nothing to destroy.
void RunningRoutine::Stop() {
    m_Over = s_AnyOver = true;
    m_Waiting = Wait::Kind::None;
    Retire();
    // A frame cannot be destroyed under its own feet: `Resume` comes back here once it has suspended.
    if (!m_Executing) [[maybe_unused]]
        const Routine destroyed = std::move(m_Root);
}

void RunningRoutine::Resume() {
    m_Executing = true;
    m_Waiting = Wait::Kind::None;
    // Goes round again without a wait when a frame has just entered a nested routine, which must
    // run to its first wait, or when a nested one has ended and its awaiter must go on.
    while (!m_Over && m_Waiting == Wait::Kind::None) {
        m_Innermost.resume();
        if (!m_Innermost.done()) continue;
        const Routine::promise_type& ended = m_Innermost.promise();
        // An error with a live awaiter stays in the promise and comes out of its `co_await`. Here
        // go those of the root, and of a stopped routine, whose awaiter will not run again.
        if (ended.error && (!ended.awaiter || m_Over)) Guarded(m_Host, [&] { std::rethrow_exception(ended.error); });
        m_Innermost = ended.awaiter;
        if (!m_Innermost) m_Over = true;
    }
    m_Executing = false;
    if (m_Over) Stop();
}

// When A awaits B, B becomes the innermost frame and remembers A, to which `Resume` returns once B
// is done.
void RunningRoutine::Enter(Routine::Frame nested) {
    nested.promise().running = this;
    nested.promise().awaiter = std::exchange(m_Innermost, nested);
}

void RunningRoutine::Await(Wait wait) {
    using enum Wait::Kind;
    m_Waiting = wait.kind;
    m_WaitBegan = wait.kind == EndOfFrame  ? s_EndOfFramePasses
                  : wait.kind == FixedStep ? s_FixedStepPasses
                                           : Time::FrameCount();
    // At time 2.0, a wait of 0.5 seconds is due from 2.49999 on.
    m_WakeTime = (wait.kind == RealTime ? Time::RealNow() : Time::Now()) + wait.seconds - TIME_TOLERANCE;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!host.Object().ActiveInHierarchy() || host.m_Dying) {
        Log::Error("A routine cannot start on an inactive object", host);
        return {};
    }
    RunningRoutine& running = *s_Routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), host));
    const RoutineHandle handle(running);
    std::erase_if(host.m_Routines, [](const RoutineHandle& earlier) { return !earlier; });
    // Listed before the first run, so that a `StopAll` from inside the routine reaches it too.
    host.m_Routines.push_back(handle);
    running.Resume();
    return handle;
}

void RoutineScheduler::StopAll(Component& host) {
    // The list is taken away first, because stopping runs destructors that could change it during
    // the walk.
    for (const RoutineHandle& handle : std::exchange(host.m_Routines, {})) handle.Stop();
}

template <class Due>
void RoutineScheduler::ResumeEach(Due due) {
    // By index, because a routine may start others.
    for (std::size_t i = 0; i < s_Routines.size(); ++i) {
        // Routines appended during the pass are visited too, but their waits began in this very
        // frame or pass and so are not due.
        if (RunningRoutine& routine = *s_Routines[i]; due(routine)) routine.Resume();
    }
}

void RoutineScheduler::ResumeAfterUpdate() {
    ResumeEach([](const RunningRoutine& routine) {
        // Even a wait of zero seconds lasts until the next frame.
        if (routine.m_WaitBegan == Time::FrameCount()) return false;
        switch (routine.m_Waiting) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::ScaledTime: return Time::Now() >= routine.m_WakeTime;
            case Wait::Kind::RealTime: return Time::RealNow() >= routine.m_WakeTime;
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeAfterFixedStep() {
    ResumeEach([pass = ++s_FixedStepPasses](const RunningRoutine& routine) {
        return routine.m_Waiting == Wait::Kind::FixedStep && routine.m_WaitBegan < pass;
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeEach([pass = ++s_EndOfFramePasses](const RunningRoutine& routine) {
        return routine.m_Waiting == Wait::Kind::EndOfFrame && routine.m_WaitBegan < pass;
    });
}

void RoutineScheduler::Sweep() {
    if (std::exchange(s_AnyOver, false))
        std::erase_if(s_Routines, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace Engine
