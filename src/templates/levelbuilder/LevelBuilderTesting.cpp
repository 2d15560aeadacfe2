/*
 * Steps an index through a range of seeds and rebuilds the level at each step. The timed run and
 * the manual steps share that index, so each of them stops a running routine before changing it.
 * The index starts at -1 and is raised before building, which makes the first build use the start
 * seed.
 */
#include "templates/levelbuilder/LevelBuilderTesting.h"

namespace Kestrune::LevelBuilder {

using namespace Engine;

void LevelBuilderTesting::Describe(Fields<LevelBuilderTesting>& fields) {
    fields.Add("m_LevelBuilder", &LevelBuilderTesting::m_LevelBuilder);
    fields.Add("m_StartSeed", &LevelBuilderTesting::m_StartSeed);
    fields.Add("m_TestCount", &LevelBuilderTesting::m_TestCount);
    fields.Add("m_DelayBetweenTest", &LevelBuilderTesting::m_DelayBetweenTest);
}

void LevelBuilderTesting::StartTest() {
    StopTest();
    m_CurrentRoutine = StartRoutine(Co_Test());
}

Routine LevelBuilderTesting::Co_Test() {
    while (true) {
        ++m_CurrentTestIndex;
        TriggerTest();
        // Tested before the wait, so the run ends right after the last build.
        if (!CanNextTest()) co_return;
        co_await Seconds(m_DelayBetweenTest);
    }
}

void LevelBuilderTesting::NextTest() {
    StopTest();
    ++m_CurrentTestIndex;
    TriggerTest();
}

void LevelBuilderTesting::PreviousTest() {
    StopTest();
    // Clamping first brings an index far past the range back to its end: with 10 tests, 15 becomes
    // 10 and then 9. From -1 it gives 0.
    m_CurrentTestIndex = GetClampedTestIndex(GetClampedTestIndex(m_CurrentTestIndex) - 1);
    TriggerTest();
}

void LevelBuilderTesting::ResetTest() {
    StopTest();
    m_CurrentTestIndex = -1;
    m_LevelBuilder->DestroyLevel();
}

void LevelBuilderTesting::SetSeed(int seed) {
    StopTest();
    // Worked out before `m_StartSeed` changes. From start 1 and count 10, seed 15 gives count 15
    // and index 14, while seed -2 gives start -2, count 13 and index 0.
    const int lastSeed = std::max(seed, m_StartSeed + m_TestCount - 1);
    m_StartSeed = std::min(seed, m_StartSeed);
    m_TestCount = lastSeed - m_StartSeed + 1;
    m_CurrentTestIndex = seed - m_StartSeed;
}

void LevelBuilderTesting::TriggerTest(std::optional<int> seed) {
    // Must come before `CreateLevel`, which replaces the builder's handle to the old level.
    m_LevelBuilder->DestroyLevel();
    m_LevelBuilder->CreateLevel(static_cast<std::uint32_t>(seed.value_or(CurrentSeed())), nullptr, true);
    TestTriggered.Raise();
}

}  // namespace Kestrune::LevelBuilder
