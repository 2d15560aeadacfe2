// This file sees the log as a release build does, whichever build it is part of.
#undef DEBUG

#include "foundation/FoundationTest.h"
#include "foundation/core/Debug.h"

namespace {

using ReleaseLogTest = Testing::FoundationTest;

TEST_F(ReleaseLogTest, NoArgumentOfAnInformationalLogIsEvaluated) {
    int calls = 0;
    DEBUG_LOG(std::to_string(++calls));
    DEBUG_LOG_CAT("a", ++calls);
    DEBUG_LOG_FORMAT("{}", ++calls);
    DEBUG_ASSERT(++calls > 0);
    DEBUG_ASSERT_CAT(true, ++calls);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(TakeInfos(), testing::IsEmpty());
}

}  // namespace
