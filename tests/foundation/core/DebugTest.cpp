/*
 * Logs through the function and macro forms of the logging helpers and compares the texts that
 * reach the fixture's captured log.
 */
#include "foundation/FoundationTest.h"
#include "foundation/core/BuildEnums.h"
#include "foundation/core/Debug.h"

namespace {

using testing::ElementsAre;
using DebugTest = Testing::FoundationTest;

TEST_F(DebugTest, MessagesAreJoinedAndAssertionsStaySilent) {
    // The null pointer and the empty optional add nothing, while the enum is written by name: a,
    // 3, True, Late, 0.5.
    Debug::LogErrorCat("a", nullptr, 3, std::optional<int>(), true, Kestrune::Core::Commons::UpdateType::Late, 0.5f);
    Debug::LogErrorFormat("{1}{0}", "x", 2);
    Debug::LogWarningFormat(Engine::SceneObject::Create("Box"), "{}!", 7);
    DEBUG_ASSERT(false, "x");
    Debug::LogAssertion("x");

    EXPECT_THAT(TakeErrors(), ElementsAre("a3TrueLate0.5", "2x"));
    // TakeErrors has removed the two errors, so the entry left is the warning; neither assertion
    // added one.
    ASSERT_EQ(m_Log.entries.size(), 1u);
    EXPECT_EQ(m_Log.entries[0].context, "/Box");
}

TEST_F(DebugTest, InformationIsLoggedInADebugBuildOnly) {
    DEBUG_LOG("a");
    DEBUG_LOG_CAT("b", 1);
    DEBUG_LOG_FORMAT("c{}", 2);
    EXPECT_EQ(TakeInfos(),
              (Debug::IsDebugBuild() ? std::vector<std::string>{"a", "b1", "c2"} : std::vector<std::string>{}));
}

}  // namespace
