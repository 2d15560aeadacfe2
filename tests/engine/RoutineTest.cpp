/*
 * Checks routines that a component runs over many frames: how long their waits last, what stops
 * them, and what becomes of their locals and errors. The small coroutines at the top are started
 * on a host, and `Step` advances the frames. A handle turns false once its routine has ended, and
 * the use count of a shared pointer held by a routine shows whether its coroutine frames still
 * exist.
 */
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

struct Host : Component {};

class RoutineTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Start();
        m_Host = Spawn<Host>("Host");
    }

    Ref<Host> m_Host;
};

Routine Co_Wait(Wait wait) {
    co_await wait;
}

Routine Co_Await(RoutineHandle other) {
    co_await other;
}

/// Holds `local` in a nested frame, calls `act`, and counts the frames after that.
Routine Co_Count(std::shared_ptr<int> local, std::function<void()> act, bool nested = false) {
    // The outer call waits a frame, so `act` runs from a resumed routine and not inside
    // `StartRoutine`. It then stays suspended on the nested call, which never returns, so two
    // frames hold a copy of `local`.
    if (!nested) {
        co_await NextFrame();
        co_await Co_Count(local, act, true);
    }
    act();
    // The count goes up before the first wait, so it reaches 1 even when `act` has just stopped
    // the routine.
    for (;; co_await NextFrame()) ++*local;
}

Routine Co_Fail(int depth, std::string* trace) {
    // Only the innermost call throws, after one frame, so the error has to travel up through every
    // waiting caller.
    if (depth == 0) {
        co_await NextFrame();
        throw Error("deep");
    }
    // The text after this is added only if the nested call returns normally.
    co_await Co_Fail(depth - 1, trace);
    *trace += "went on";
}

Routine Co_Nothing() {
    co_return;
}

Routine Co_Many(int* count) {
    for (; *count < 200'000; ++*count) co_await Co_Nothing();
}

TEST_F(RoutineTest, WaitsFollowScaledOrRealTimeOrAnotherRoutine) {
    // Half a scaled second now takes a whole real one: 60 frames, against 30 for the real wait.
    // The steps below check the frame before each end and the end itself.
    Time::SetScale(0.5f);
    const RoutineHandle scaled = m_Host->StartRoutine(Co_Wait(Seconds(0.5f)));
    const RoutineHandle real = m_Host->StartRoutine(Co_Wait(RealSeconds(0.5f)));
    // The follower has a host of its own and ends in the same frame as the routine it awaits.
    const RoutineHandle follower = Spawn<Host>()->StartRoutine(Co_Await(scaled));
    // Disabling the component does not stop its routines, unlike deactivating its object.
    m_Host->SetEnabled(false);
    Step(29);
    EXPECT_TRUE(real);
    Step();
    EXPECT_FALSE(real);
    Step(29);
    EXPECT_TRUE(scaled && follower);
    Step();
    EXPECT_FALSE(scaled || follower);
}

TEST_F(RoutineTest, ARoutineThatEndsItsOwnHostRunsToItsNextWaitAndDropsItsLocals) {
    // The lambdas read `m_Host` when they are called, so they act on the host spawned in the
    // current round.
    const std::function<void()> endings[] = {
        [&] { m_Host->StopAllRoutines(); }, [&] { m_Host->Object().SetActive(false); },
        [&] { DestroyImmediate(m_Host); }, [&] { DestroyImmediate(m_Host->Object()); }};
    for (const auto& ending : endings) {
        // The round before may have deactivated or destroyed its host.
        m_Host = Spawn<Host>();
        const auto local = std::make_shared<int>();
        const RoutineHandle handle = m_Host->StartRoutine(Co_Count(local, ending));
        // `act` runs in the first of these frames. The others would raise the count above 1 if the
        // routine lived on.
        Step(3);
        EXPECT_FALSE(handle);
        EXPECT_EQ(*local, 1);
        // Only the test's own pointer is left, so both coroutine frames were destroyed.
        EXPECT_EQ(local.use_count(), 1);
    }
}

TEST_F(RoutineTest, DeactivationStopsARoutineAtOnceAndForGood) {
    const auto local = std::make_shared<int>();
    m_Host->StartRoutine(Co_Count(local, [] {}));
    Step(2);
    m_Host->Object().SetActive(false);
    // Checked without a step: the locals are gone by the time `SetActive` returns.
    EXPECT_EQ(local.use_count(), 1);
    // A start on an inactive host gives an empty handle and logs one error.
    EXPECT_FALSE(m_Host->StartRoutine(Co_Wait(NextFrame())));
    EXPECT_EQ(TakeErrors().size(), 1u);
    m_Host->Object().SetActive(true);
    Step(2);
    // Still the 2 from the first two frames, as reactivating the object does not bring the routine
    // back.
    EXPECT_EQ(*local, 2);
}

TEST_F(RoutineTest, AnErrorEndsTheWholeChainAndIsLoggedOnce) {
    std::string trace;
    const RoutineHandle handle = m_Host->StartRoutine(Co_Fail(2, &trace));
    Step(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(trace, "");
    // Three nested calls were unwound, but the log has one entry.
    EXPECT_THAT(TakeErrors(), ElementsAre("deep"));
}

TEST_F(RoutineTest, NestedRoutinesThatNeverWaitCostNeitherFramesNorStack) {
    int count = 0;
    // The routine is over when `StartRoutine` returns, with no step taken. If each nested call
    // left something on the stack, 200,000 of them would overflow it.
    EXPECT_FALSE(m_Host->StartRoutine(Co_Many(&count)));
    EXPECT_EQ(count, 200'000);
}

}  // namespace
