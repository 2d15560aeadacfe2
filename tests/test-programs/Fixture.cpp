#include "support/EngineTest.h"

// Not a test of the toolkit: a test program for CMakeLists.txt beside it to run whole. Two of its tests start a
// runtime each, which cannot share a process, and one fails.

namespace {

class Fixture : public Testing::EngineTest {};

TEST_F(Fixture, StartsARuntime) {
    Step();
}

TEST_F(Fixture, StartsAnotherRuntime) {
    Step();
}

TEST(Failing, FailsAsItShould) {
    FAIL() << "This test fails on purpose.";
}

}  // namespace
