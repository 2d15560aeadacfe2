/*
 * Takes objects from a pool and returns them, watching order, growth, gradual filling and
 * automatic return. The pool hands out its oldest available copy first and activates it; a
 * returned copy goes back into the available list. When none is left, the extension rule decides
 * how many are made. Tests that count children or follow a fill need frames to pass, because that
 * work is spread over Step calls.
 */
#include "engine/render/ParticleSystem.h"
#include "foundation/FoundationTest.h"
#include "foundation/data/ObjectPool.h"

namespace {

using namespace Engine;
using Kestrune::Pooling::ObjectPool;
using testing::ElementsAre;

class ObjectPoolTest : public Testing::FoundationTest {
protected:
    // Writes the pooled asset first, as the scene refers to it. The fields text follows a comma,
    // so it must hold at least one JSON member.
    ObjectPool& LoadPool(const std::string& fields, const std::string& pooled = "{}") {
        WriteAsset("Thing.json", pooled);
        LoadObjects(R"([{"name": "Pool", "components": {"ObjectPool": {"m_PooledObject": "@Thing", )" + fields +
                    "}}}]");
        return Get<ObjectPool>("Pool");
    }
};

TEST_F(ObjectPoolTest, CopiesComeOutOldestFirstAndNeverTwice) {
    ObjectPool& pool = LoadPool(R"("m_InitialCount": 3)");
    // A list taken before the first take, so its order can be compared with what comes out later.
    const auto copies = pool.Pool();
    EXPECT_EQ(pool.PoolTake(), copies[0]);
    EXPECT_EQ(pool.PoolTake(), copies[1]);
    EXPECT_TRUE(copies[1]->ActiveInHierarchy() && !copies[2]->ActiveSelf());

    pool.Clear();
    pool.PoolReturn(copies[0]);
    // copies[0] appears once although it was returned after Clear, and the copy that was never
    // taken is first in line.
    EXPECT_THAT(pool.Pool(), ElementsAre(copies[2], copies[1], copies[0]));

    // The destroyed copy was next in line; the pool must pass over it, which leaves one available
    // and one busy.
    DestroyImmediate(copies[2]);
    EXPECT_EQ(pool.PoolTake(), copies[1]);
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(pool.BusyCount(), 1);
}

TEST_F(ObjectPoolTest, AnEmptyPoolWarnsAndGrowsByItsRule) {
    ObjectPool& pool = LoadPool(R"("m_AutoInit": false)");
    int added = 0;
    // The subscription ends with this object, so it has to live as long as the counting.
    const auto counting = pool.OnObjectAdded.SubscribeScoped([&](auto) { ++added; });
    const auto thing = Assets::LoadTemplate("Thing");

    // Three copies are made at the start and the fourth take finds none left. Add then makes one
    // more, 4 in total, while Double makes three more, 6 in total.
    for (const auto& [method, made] :
         {std::pair(ObjectPool::ExtensionMethod::Add, 4), std::pair(ObjectPool::ExtensionMethod::Double, 6)}) {
        pool.SetPoolData(thing, 3, method);
        for (int i = 0; i < 4; ++i) pool.PoolTake();
        Step();
        EXPECT_EQ(std::exchange(added, 0), made);
        // On the second round the copies of the first must be gone, which the frame before makes
        // possible.
        EXPECT_EQ(pool.GetTransform().ChildCount(), made);
        EXPECT_THAT(TakeWarnings(), ElementsAre("Instanciating at runtime, you might want to increase initial count"));
    }

    pool.SetPoolData(thing, 0, ObjectPool::ExtensionMethod::Double);
    // Doubling a pool of 0 gives 0, so there is still nothing to take.
    EXPECT_THROW(pool.PoolTake(), InvalidOperationError);
}

TEST_F(ObjectPoolTest, AProgressiveFillSpreadsOverFrames) {
    ObjectPool& pool = LoadPool(R"("m_InitialCount": 25, "m_ProgressiveInstantiationPerFrame": 10)");
    // One copy exists at once, then ten more per frame: 1, 11, 21, and the last step stops at 25.
    for (const int count : {1, 11, 21, 25, 25}) {
        EXPECT_EQ(pool.AvailableCount(), count);
        Step();
    }
}

TEST_F(ObjectPoolTest, AParticleEffectReturnsItselfWhenItHasFinished) {
    ObjectPool& pool = LoadPool(R"("m_InitialCount": 1)", R"({"components": {"PooledParticle": {},
        "ParticleSystem": {"settings": {"duration": 0.1, "lifetime": [0.5, 0.5], "bursts": [{"count": 5}]}}}})");
    for (int use = 0; use < 2; ++use) {
        const auto particles = pool.PoolTake()->GetComponent<ParticleSystem>();
        // The burst lives 0.5 seconds, so the particles are still there after 0.3. After 0.7 they
        // are gone and the copy is back. The second round shows that a returned copy plays again.
        RunFor(0.3);
        EXPECT_EQ(particles->ParticleCount(), 5);
        EXPECT_EQ(pool.AvailableCount(), 0);
        RunFor(0.4);
        EXPECT_EQ(pool.AvailableCount(), 1);
    }
}

}  // namespace
