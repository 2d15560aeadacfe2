/*
 * Compares two singleton bases in how they find, keep and lose their instance. One caches what it
 * finds and warns about duplicates; the other takes the first without a word.
 */
#include "foundation/FoundationTest.h"
#include "foundation/core/SingletonBehaviour.h"
#include "foundation/wendle/ProtectedSingletonBehaviour.h"

namespace Managers {

class Loud : public Kestrune::Core::Singletons::SingletonBehaviour<Loud> {};

// Instance is reached from inside the class, so callers get at the object through Name alone.
class Quiet : public Wendle::Patterns::ProtectedSingletonBehaviour<Quiet> {
public:
    static std::string Name() { return Instance()->Object().Name(); }
};

}  // namespace Managers

namespace {

using namespace Managers;
using SingletonTest = Testing::FoundationTest;

TEST_F(SingletonTest, DuplicatesWarnOnceAndASuccessorIsFoundWhenTheFirstIsGone) {
    const auto first = Spawn<Loud>(), second = Spawn<Loud>();
    // With false nothing is searched for, so two spawned objects still count as not created.
    EXPECT_FALSE(Loud::IsCreated(false));
    EXPECT_EQ(Loud::Instance(), first);
    // The second call answers from the kept reference and adds no second warning.
    EXPECT_EQ(Loud::Instance(), first);
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre("[Singleton] Something went really wrong with Managers.Loud - there should "
                                     "never be more than 1 singleton! Reopening the scene might fix it."));

    Engine::DestroyImmediate(first->Object());
    // Destroying the first forces a new search, which now finds a single object and stays silent.
    EXPECT_EQ(Loud::Instance(), second);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(SingletonTest, AnInactiveInstanceIsKeptButNeverFound) {
    const auto manager = Spawn<Loud>();
    EXPECT_TRUE(Loud::IsCreated(true));
    manager->Object().SetActive(false);
    EXPECT_EQ(Loud::Instance(), manager);
    // Instance still returned the kept, inactive object above. Passing true searches again, finds
    // no active one and leaves Instance empty as well, so the order of these checks matters.
    EXPECT_FALSE(Loud::IsCreated(true));
    EXPECT_FALSE(Loud::Instance());
}

TEST_F(SingletonTest, TheSimplerBaseTakesTheFirstWithoutAWarning) {
    EXPECT_THROW(Quiet::Name(), Engine::NullReferenceError);
    Spawn<Quiet>("A");
    Spawn<Quiet>("B");
    EXPECT_EQ(Quiet::Name(), "A");
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
