/*
 * Tests data assets whose fields are loaded on demand, the list that finds such assets by name,
 * and marks attached to described fields. A mark on an info field names the reference it serves;
 * Load follows the resource path stored in the info and fills that reference, and Unload empties
 * it. Background loads finish during later frames, so those checks depend on when Step is called.
 */
#include "engine/core/Records.h"
#include "foundation/FoundationTest.h"
#include "foundation/core/InspectorAttributes.h"
#include "foundation/core/TypeExtensions.h"
#include "foundation/data/DataAssetList.h"

namespace {

using namespace Engine;
using namespace Kestrune::DataAssetSuite;

// An asset with two references that start empty, each paired with an info field holding its
// resource path.
struct Hero : DataAssetExtended {
    static void Describe(Fields<Hero>& fields) {
        fields.Inherit<DataAssetExtended>();
        fields.Add("Story", &Hero::Story);
        fields.Add("Model", &Hero::Model);
        // The mark ties the info to its reference by the described name, so this string must equal
        // the one passed to Add for the reference.
        fields.Add("m_StoryInfo", &Hero::m_StoryInfo).Mark(LoadOnDemand("Story"));
        fields.Add("m_ModelInfo", &Hero::m_ModelInfo).Mark(LoadOnDemand("Model"));
    }

    Ref<TextAsset> Story;
    Ref<SceneObject> Model;
    LoadOnDemandInfo m_StoryInfo, m_ModelInfo;
};

class DataAssetTest : public Testing::FoundationTest {
protected:
    // Registers both types before writing assets that name them, then fetches Red through the
    // list. The list starts with a null entry followed by another hero, so the lookup has to pass
    // both.
    Hero& LoadHero() {
        Registry::Current().AddAsset<Hero>();
        Registry::Current().AddAsset<DataAssetList<Hero>>("HeroList");
        WriteAsset("story.txt", "Once");
        WriteAsset("Figure.json", "{}");
        WriteAsset("Blue.json", R"({"type": "Hero"})");
        WriteAsset("Red.json", R"({"type": "Hero", "m_StoryInfo": {"ResourcePath": "story"},
                                   "m_ModelInfo": {"ResourcePath": "Figure"}})");
        WriteAsset("Heroes.json", R"({"type": "HeroList", "m_ObjectList": [null, "Blue", "Red"]})");
        return *Assets::Load<DataAssetList<Hero>>("Heroes")->GetObjectByName("Red");
    }
};

TEST_F(DataAssetTest, MarkedFieldsLoadAndUnloadByName) {
    Hero& hero = LoadHero();
    hero.Load("Story");
    EXPECT_EQ(hero.Story->Text(), "Once");
    EXPECT_FALSE(hero.Model);

    // Without a name every marked field is loaded, Model included, so unloading Story must leave
    // Model in place.
    hero.Load();
    hero.Unload("Story");
    EXPECT_FALSE(hero.Story);
    EXPECT_EQ(hero.Model->Name(), "Figure");
    // The base class itself is not part of the result.
    EXPECT_THAT(TypeExtensions::GetAllInheritedTypes<DataAssetExtended>(),
                testing::ElementsAre(std::type_index(typeid(Hero))));
}

TEST_F(DataAssetTest, ABackgroundLoadFillsItsFieldUnlessItWasUnloadedMeanwhile) {
    Hero& hero = LoadHero();
    // An empty name with true starts both loads in the background; Story is still empty right
    // after the call.
    hero.Load({}, true);
    // Unloading before the load has finished must win, or the late result would fill Model again.
    hero.Unload("Model");
    EXPECT_FALSE(hero.Story);
    Step(5);
    EXPECT_EQ(hero.Story->Text(), "Once");
    EXPECT_FALSE(hero.Model);
}

TEST_F(DataAssetTest, ResourcePathsKeepTheirSubFolders) {
    EXPECT_EQ(Hero::AssetToResourcePath("Assets/Art/Resources/Skins/Red.png"), "Skins/Red");
    // Without a Resources folder the path comes back unchanged, extension included.
    EXPECT_EQ(Hero::AssetToResourcePath("Art/Red.png"), "Art/Red.png");
    // The dot in this path stands before the Resources folder, not in the file name, and the call
    // throws.
    EXPECT_THROW(Hero::AssetToResourcePath("v1.0/Resources/Red"), OutOfRangeError);
}

// A record whose field carries two marks, to show that marks of different types sit side by side
// and do not disturb loading.
struct Badge {
    static void Describe(Fields<Badge>& fields) {
        fields.Add("Id", &Badge::Id)
            .Mark(Kestrune::Core::ReadOnlyAttribute())
            .Mark(Kestrune::Core::ButtonAttribute{"Renew"});
    }
    int Id = 0;
};

TEST_F(DataAssetTest, AToolFindsEachHintOfAFieldWhichStillLoads) {
    const Field& id = *RecordTypeOf<Badge>().FindField("Id");
    EXPECT_TRUE(id.FindMark<Kestrune::Core::ReadOnlyAttribute>());
    EXPECT_EQ(id.FindMark<Kestrune::Core::ButtonAttribute>()->Label, "Renew");
    EXPECT_EQ(FromJson<Badge>(R"({"Id": 7})").Id, 7);
}

}  // namespace
