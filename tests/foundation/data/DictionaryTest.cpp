/*
 * Loads dictionaries from JSON, changes them and compares the JSON they write back. The two
 * versions differ in what a repeated key does: the first overwrites the earlier value, the second
 * keeps both entries and answers with the first. The last test puts a dictionary in a component,
 * where its references must follow a copy of the scene objects.
 */
#include "engine/core/Records.h"
#include "foundation/FoundationTest.h"
#include "foundation/core/BuildEnums.h"
#include "foundation/data/SerializableDictionaryV1.h"
#include "foundation/wendle/GenericDictionary.h"

namespace {

using namespace Engine;
using namespace Kestrune::SerializableDictionaries;
using Kestrune::Core::Commons::UpdateType;
using Wendle::Patterns::GenericDictionary;
using DictionaryTest = Testing::FoundationTest;

TEST_F(DictionaryTest, TheFirstVersionKeepsTheLastOfARepeatedKeyAndIgnoresValuesInPairs) {
    // The second b replaces the value 1 with 3 but keeps its place ahead of a.
    auto table = FromJson<V1::StringIntDictionary>(R"([{"b": 1, "a": 2}, {"b": 3}])");
    EXPECT_EQ(ToJson(table), R"({"b":3,"a":2})");
    EXPECT_THROW(table.Add("a", 9), ArgumentError);
    EXPECT_EQ(table["a"], 2);

    // The stored value is 3, yet the pair with 0 matches, since pairs are compared by key alone;
    // Remove does the same.
    EXPECT_TRUE(table.Contains({"b", 0}));
    EXPECT_TRUE(table.Remove(V1::StringIntDictionary::Pair{"b", 0}));
    EXPECT_THROW(table["b"], KeyNotFoundError);
    EXPECT_EQ(*table.TryGetValue("a"), 2);
}

TEST_F(DictionaryTest, TheSecondVersionKeepsRepeatsInTheirPlacesThroughRemovals) {
    auto table = FromJson<V2::SerializableDictionary<int, int>>(R"([{"1": 10, "2": 20, "3": 30}, {"3": 31, "4": 40}])");
    EXPECT_TRUE(table.KeyCollision());
    // Five pairs were read, but the repeated 3 counts once.
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table[3], 30);

    // Here the value must match too: 11 does not, so the pair with 1 stays until 10 is given.
    EXPECT_FALSE(table.Remove({1, 11}));
    EXPECT_TRUE(table.Remove({1, 10}));
    table.Set(3, 33);
    table.Set(4, 44);
    table.Set(5, 55);
    // Set changes the first 3 and leaves the repeat at 31. 4 keeps its place in the second group,
    // and the new 5 joins the end of that group.
    EXPECT_EQ(ToJson(table), R"([{"2":20,"3":33},{"3":31,"4":44,"5":55}])");

    std::vector<KeyValuePair<int, int>> array(5);
    // Four entries from index 2 would need six slots and there are five; from index 1 they fit
    // exactly.
    EXPECT_THROW(table.CopyTo(array, 2), ArgumentError);
    EXPECT_THROW(table.CopyTo(array, -1), OutOfRangeError);
    table.CopyTo(array, 1);
    EXPECT_EQ(array.back().Value, 55);

    table.Clear();
    EXPECT_EQ(ToJson(table), "{}");
    // Clearing empties the table but does not reset the collision flag.
    EXPECT_TRUE(table.KeyCollision());
}

// Holds a table of object references keyed by an enum, for loading from a scene.
struct Router : Component {
    static void Describe(Fields<Router>& fields) { fields.Add("m_Targets", &Router::m_Targets); }
    GenericDictionary<UpdateType, Ref<SceneObject>> m_Targets;
};

TEST_F(DictionaryTest, AnEnumKeyedTableLoadsFromASceneAndItsReferencesFollowACopy) {
    Registry::Current().AddComponent<Router>();
    LoadObjects(R"([{"name": "Root", "components": {"Router": {"m_Targets": {"Late": "Child"}}},
                     "children": [{"name": "Child"}]}])");
    const auto copy = Instantiate(Ref<Router>(Get<Router>("Root")));
    // The copy's table points to the copy's own child, not to the original one.
    EXPECT_EQ(copy->m_Targets[UpdateType::Late].Get(), &copy->GetTransform().Child(0).Object());

    EXPECT_THAT([&] { LoadObjects(R"([{"components": {"Router": {"m_Targets": {"Soon": "."}}}}])"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Soon")));
}

}  // namespace
