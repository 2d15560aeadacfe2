#pragma once

#include <optional>

#include "templates/levelbuilder/BaseTesting.h"
#include "templates/levelbuilder/LevelBuilder.h"

namespace Kestrune::LevelBuilder {

/// Builds the levels of a range of seeds one after the other, each in place of the last, at the scene's root.
class LevelBuilderTesting : public BaseTesting {
public:
    static void Describe(Engine::Fields<LevelBuilderTesting>& fields);

    /// Raised after each build.
    Engine::Event<> TestTriggered;

    int TestCount() const { return m_TestCount; }
    float DelayBetweenTest() const { return m_DelayBetweenTest; }
    /// -1 before the first.
    int CurrentTestIndex() const { return m_CurrentTestIndex; }
    int CurrentSeed() const { return m_StartSeed + m_CurrentTestIndex; }
    bool TestStarted() const { return m_CurrentTestIndex >= 0; }
    bool IsTesting() const { return static_cast<bool>(m_CurrentRoutine); }
    bool CanPreviewTest() const { return m_CurrentTestIndex > 0; }
    bool CanNextTest() const { return m_CurrentTestIndex < m_TestCount - 1; }
    int GetClampedTestIndex(int index) const { return Engine::Clamp(index, 0, m_TestCount); }

    /// Builds the next seed now, and then the rest of the range.
    void StartTest() override;
    void StopTest() override { m_CurrentRoutine.Stop(); }
    /// All of these stop the run first.
    void NextTest() override;
    void PreviousTest() override;
    void ResetTest() override;
    /// Makes that seed the current one, and widens the range to hold it. Nothing is built.
    virtual void SetSeed(int seed);

    /// Builds that seed, or else the current one.
    virtual void TriggerTest(std::optional<int> seed = {});

private:
    Engine::Routine Co_Test();

    Engine::Ref<LevelBuilder> m_LevelBuilder;
    int m_StartSeed = 1;
    int m_TestCount = 10;
    float m_DelayBetweenTest = 1.f;  ///< Seconds.

    int m_CurrentTestIndex = -1;
    Engine::RoutineHandle m_CurrentRoutine;
};

}  // namespace Kestrune::LevelBuilder
