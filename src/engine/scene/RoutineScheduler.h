#pragma once

#include <cstdint>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

/// A started routine, with the chain of routines that it awaits.
class RunningRoutine final : public Referable {
public:
    RunningRoutine(Routine routine, Owner host);

    bool IsOver() const { return m_Over; }
    void Stop();

    /// Runs on to the next wait.
    void Resume();
    /// From the awaitables, as the innermost frame suspends.
    void Enter(Routine::Frame nested);
    void Await(Wait wait);

private:
    friend class RoutineScheduler;

    Routine m_Root;
    Routine::Frame m_Innermost;
    Owner m_Host;
    Wait::Kind m_Waiting = Wait::Kind::None;
    std::int64_t m_WaitBegan = 0;  ///< The frame or pass in which it did.
    double m_WakeTime = 0.0;
    bool m_Executing = false;
    bool m_Over = false;
};

/// Owns the running routines and resumes them in the order they were started. For the runtime's own use.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& host, Routine routine);
    static void StopAll(Component& host);

    static void ResumeAfterUpdate();
    static void ResumeAfterFixedStep();
    static void ResumeAtEndOfFrame();
    /// Frees the routines that are over. Not while one is executing.
    static void Sweep();

private:
    template <class Due>
    static void ResumeEach(Due due);
};

}  // namespace Engine
