#include "engine/assets/ScenePatch.h"
#include "engine/core/Errors.h"
#include "engine/core/Records.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Wild };

struct Shape : Asset {
    static void Describe(Fields<Shape>& fields) {
        fields.Add("cells", &Shape::cells);
        fields.Add("mirror", &Shape::mirror);
        fields.Add("color", &Shape::color);
    }

    std::vector<bool> cells;
    Ref<Shape> mirror;
    Color color;
};

struct Thing : Component {
    static void Describe(Fields<Thing>& fields) {
        fields.Add("count", &Thing::count);
        fields.Add("mood", &Thing::mood);
        fields.Add("mask", &Thing::mask);
        fields.Add("shape", &Thing::shape);
        fields.Add("link", &Thing::link);
        fields.Add("call", &Thing::call);
    }

    void SetCount(int value) { count = value; }

    int count = 0;
    Mood mood = Mood::Calm;
    LayerMask mask;
    Ref<Shape> shape;
    Ref<Thing> link;
    BoundCall call;
};

class AssetsTest : public Testing::EngineTest {
protected:
    AssetsTest()
        : EngineTest({[](Registry& registry) {
              registry.AddComponent<Thing>();
              registry.AddAsset<Shape>();
              registry.AddEnum<Mood>({"Calm", "Wild"});
              registry.AddMethod("SetCount", &Thing::SetCount);
          }}) {}
};

TEST_F(AssetsTest, AnIncludedTemplateTakesOverridesAndKeepsItsOwnReferences) {
    WriteAsset("parts/Pair.json",
               R"({"rect": {"size": [10, 20]}, "components": {"Thing": {"count": 1, "link": "Inner"}},
        "children": [{"name": "Inner", "components": {"Thing": {"mood": "Wild"}, "Thing#second": {}}}, {"name": "Extra"}]})");
    LoadObjects(R"([{"template": "parts/Pair"},
        {"name": "Changed", "template": "Pair", "layer": "UI", "rect": {"position": [3, 4]},
         "components": {"Thing": {"mask": ["Everything", "!UI"], "call": {"target": "Inner", "method": "SetCount", "number": 9}}},
         "overrides": {"Inner": {"components": {"Thing": {"link": ".:Thing#second"}}}, "Extra": null},
         "children": [{"name": "Added", "components": {"Thing": {"link": "@parts/Pair"}}}]}])");

    const Thing& changed = Get<Thing>("Changed");
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(changed.mask, LayerMask::Everything().Without(Layers::Get("UI")));
    EXPECT_EQ(changed.GetRectTransform().OffsetMax(), Vec2(8, 14));
    EXPECT_EQ(changed.link->Object().Path(), "/Changed/Inner");
    EXPECT_EQ(changed.link->Object().Layer(), Layers::Get("UI"));
    EXPECT_EQ(changed.link->mood, Mood::Wild);
    EXPECT_EQ(changed.link->link, Object("Changed/Inner").GetComponents<Thing>().at(1));
    EXPECT_FALSE(Scene::FindObject("Changed/Extra") || Get<Thing>("Pair/Inner").link);
    changed.call.Call();
    EXPECT_EQ(changed.link->count, 9);

    const Ref<Thing> prototype = Get<Thing>("Added").link;
    EXPECT_FALSE(prototype->Object().ActiveInHierarchy());
    EXPECT_TRUE(Instantiate(prototype)->link->IsActiveAndEnabled());
}

TEST_F(AssetsTest, APatchChangesItsOwnSceneOnlyAndIsBlamedForItsFaults) {
    const char* scene = R"({"objects": [{"name": "Hud", "children": [{"name": "Score"}]}]})";
    WriteAsset("Patched.json", scene);
    WriteAsset("Plain.json", scene);
    WriteAsset("Emptied.json", R"({"objects": []})");
    WriteAsset("Tools.json", R"({"overrides": {"Hud/Score": {"active": false}}, "children": [{"name": "Tool"}]})");
    Registry::Current().Add(ScenePatch{"Patched", "Tools"});
    Registry::Current().Add(ScenePatch{"Emptied", "Tools"});

    Scene::LoadAsync("Patched");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scene::FindObject("Tool")); }));
    EXPECT_FALSE(Object("Hud/Score").ActiveSelf());

    Scene::Load("Plain");
    EXPECT_FALSE(Scene::FindObject("Tool"));
    EXPECT_TRUE(Object("Hud/Score").ActiveSelf());
    EXPECT_THAT([] { Scene::Load("Emptied"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("Tools.json"), HasSubstr("Hud"))));
}

TEST_F(AssetsTest, DataAssetsAreSharedMayReferToEachOtherAndLoadByFolderOrLater) {
    WriteAsset("theme.json", R"({"warm": "#ff000080"})");
    WriteAsset("shapes/L.json", R"({"type": "Shape", "cells": [true, false], "mirror": "J", "color": "$warm"})");
    WriteAsset("shapes/more/J.json", R"({"include": "shapes/L", "mirror": "L"})");
    WriteAsset("shapes/notes.txt", "text");

    const auto l = Assets::Load<Shape>("L");
    EXPECT_EQ(l->mirror->mirror, l);
    EXPECT_THAT(l->mirror->cells, ElementsAre(true, false));
    EXPECT_EQ(Color32(l->color), Color32(255, 0, 0, 128));
    EXPECT_THAT(Assets::LoadAll<Shape>("shapes"), ElementsAre(l, l->mirror));
    EXPECT_FALSE(Assets::Find<Shape>("notes") || Assets::Find<Shape>("hapes/L") || Assets::FindTemplate("L"));

    Ref<TextAsset> notes;
    Assets::FindAsync<TextAsset>("notes", l, [&](Ref<TextAsset> loaded) { notes = loaded; });
    EXPECT_FALSE(notes);
    Step();
    EXPECT_EQ(notes->Text(), "text");
}

TEST_F(AssetsTest, EveryFaultNamesTheFileAndThePlaceAndLeavesTheSceneAsItWas) {
    WriteAsset("LoopA.json", R"({"children": [{"template": "LoopB"}]})");
    WriteAsset("LoopB.json", R"({"template": "LoopA"})");
    WriteAsset("Typo.json", R"({"components": {"Thing": {"cuont": 1}}})");
    WriteAsset("BadShape.json", R"({"type": "Shape", "cells": [true, 3]})");
    WriteAsset("Ring.json", R"({"type": "Shape", "include": "Ring"})");
    const std::pair<std::string, std::string> faults[] = {
        {R"("active": })", "line 1"},
        {R"("children": )" + std::string(5000, '['), "nested too deeply"},
        {R"("children": [3])", "must be a JSON object"},
        {R"("postion": [1])", "/A: postion"},
        {R"("layer": "Nowhere")", "no layer \"Nowhere\""},
        {R"("components": {"Thign": {}})", "/A: components: there is no component \"Thign\""},
        {R"("components": {"Thing": 3})", "/A: Thing: expected an object"},
        {R"("components": {"Thing": {"count": 1e10}})", "/A: Thing: count: expected a whole number"},
        {R"("components": {"Thing": {"count": "$none"}})", "no constant \"none\""},
        {R"("components": {"Thing": {"mood": "Sad"}})", "mood: expected a Mood (Calm, Wild)"},
        {R"("components": {"Thing": {"link": "B"}})", "link: there is no object \"B\""},
        {R"("components": {"Thing": {"link": "B"}}, "children": [{"name": "B"}])", "/A/B has no Thing"},
        {R"("components": {"Thing": {"link": "B"}}, "children": [{"name": "B"}, {"name": "B"}])", "\"B\" is both"},
        {R"("components": {"Thing": {"shape": "None"}})", "shape: there is no Shape \"None\""},
        {R"("components": {"Thing": {"shape": "BadShape"}})", "BadShape.json: cells: 1: expected true or false"},
        {R"("components": {"Thing": {"shape": "Ring"}})", "Ring.json: it includes itself"},
        {R"("components": {"Thing": {"call": {"target": ".", "method": "Nope"}}})", "method \"Nope\""},
        {R"("template": "Typo")", "/A (from Typo.json): Thing: there is no field \"cuont\""},
        {R"("template": "Typo", "overrides": {"B/C": {}})", "override B/C: there is no child \"B\""},
        {R"("template": "LoopA")", "LoopA.json includes itself"},
    };
    const auto kept = SceneObject::Create("Kept");
    const std::size_t live = Referable::LiveCount();
    for (const auto& [members, message] : faults) {
        const std::string objects = R"([{"name": "A", )" + members + "}]";
        EXPECT_THAT([&] { LoadObjects(objects); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("TestScene.json: "), HasSubstr(message))));
    }
    EXPECT_EQ(Referable::LiveCount(), live);

    const SceneLoad load = Scene::LoadAsync("TestScene");
    Step(2);
    EXPECT_TRUE(load.IsDone() && kept);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("includes itself")));
}

struct Base {
    static void Describe(Fields<Base>& fields) {
        fields.Add("Level", &Base::level).Mark(std::string("marked"));
        fields.BeforeStore(&Base::Count);
        fields.AfterLoad(&Base::Count);
    }
    void Count() { ++hooks; }

    int level = 1;
    int hooks = 0;
};

struct Save : Base {
    static void Describe(Fields<Save>& fields) {
        fields.Inherit<Base>();
        fields.Add("Names", &Save::names);
        fields.Add("Ratio", &Save::ratio);
        fields.Add("Mood", &Save::mood);
    }

    std::vector<std::string> names;
    float ratio = 0.1f;
    Mood mood = Mood::Wild;
};

TEST_F(AssetsTest, RecordsRoundTripWithTheirHooksAndRefuseWhatDoesNotFit) {
    Save save;
    save.level = 37;
    save.names = {"<a&b>", " "};
    EXPECT_EQ(ToJson(save), R"({"Level":37,"Names":["<a&b>"," "],"Ratio":0.1,"Mood":"Wild"})");
    for (const Save& copy : {FromJson<Save>(ToJson(save)), FromXml<Save>(ToXml(save, "Save"), "Save")}) {
        EXPECT_EQ(std::tie(copy.level, copy.names, copy.ratio), std::tie(save.level, save.names, save.ratio));
        EXPECT_EQ(copy.hooks, 1);
    }
    EXPECT_EQ(save.hooks, 3);
    EXPECT_TRUE(RecordTypeOf<Save>().FindField("Level")->FindMark<std::string>());

    EXPECT_EQ(FromJson<Save>(R"({"Newer": 1})").level, 1);
    EXPECT_EQ(FromXml<Save>("<Save><Newer/><Level> 4 </Level></Save>", "Save").level, 4);
    for (const char* bad :
         {"", "<Save>", "<Other/>", "<Save><Level>2147483648</Level></Save>", "<Save><Level/></Save>"}) {
        EXPECT_THROW(FromXml<Save>(bad, "Save"), FormatError) << bad;
    }
}

}  // namespace
