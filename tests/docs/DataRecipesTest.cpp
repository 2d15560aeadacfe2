// The examples of docs/ASSETS.md, docs/LEVELS.md and docs/SERVICES.md, loaded as what they say they are.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "DocBlocks.h"
#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/StringExtensions.h"
#include "game/GameTest.h"
#include "game/authoring/AutoPlayer.h"
#include "game/authoring/Playtest.h"
#include "game/authoring/Solutions.h"
#include "game/data/ArtPalette.h"
#include "game/levels/LevelFile.h"
#include "sdk/analytics/GameAnalytics.h"

namespace {

using namespace Engine;
using Testing::DocBlock;
using DataRecipesTest = Testing::GameTest;

TEST_F(DataRecipesTest, TheObjectsOfTheDocsLoadWithTheirFields) {
    // The rectangles are members of an object, one a line, each with its comment.
    const std::string rects = DocBlock("assets/rects.jsonc");
    std::vector<std::string> boxes;
    for (std::string_view line : StringExtensions::Split(rects, '\n')) {
        if (!line.empty()) boxes.push_back(fmt::format("{{\"name\": \"Box{}\",\n{}\n}}", boxes.size(), line));
    }
    LoadObjects(fmt::format(R"([{}, {{"name": "Canvas", "rect": {{}}, "components": {{"Canvas": {{}}}},
                                   "children": [{}, {}]}}])",
                            DocBlock("assets/Card.jsonc"), DocBlock("assets/Retry.jsonc"), fmt::join(boxes, ", ")));
    Step();
    EXPECT_TRUE(Object("Card").GetComponent<Image>());
    EXPECT_EQ(Get<Text>("Retry/Face/Label").GetText(), "Retry");
    const float width = Object("Canvas").GetRectTransform().GetRect().width;
    EXPECT_EQ(Object("Box0").GetRectTransform().GetRect().width, 200.f);
    EXPECT_EQ(Object("Box1").GetRectTransform().GetRect().width, width - 80.f);
    EXPECT_EQ(Object("Box2").GetRectTransform().GetRect().width, width - 40.f);
}

TEST_F(DataRecipesTest, TheDataAssetAndTheRemoteConfigurationAreRead) {
    WriteAsset("recipes/Palette.json", DocBlock("assets/Palette.json"));
    const Ref<tarnwick::ZUB::Data::ArtPalette> palette =
        Assets::Load<tarnwick::ZUB::Data::ArtPalette>("recipes/Palette");
    EXPECT_TRUE(palette->HasGrid);
    EXPECT_NEAR(palette->GridColor.a, 0x20 / 255.f, 1e-3f);

    Files::Write(Application::DataFolder() / "remote-config.json", DocBlock("services/remote-config.json"));
    Sdk::GameAnalytics::FetchRemoteConfigs();
    EXPECT_EQ(Sdk::GameAnalytics::GetRemoteConfigsValueAsString("difficulty"), "0.5");
    EXPECT_EQ(Sdk::GameAnalytics::GetABTestingId() + ":" + Sdk::GameAnalytics::GetABTestingVariantId(),
              "tutorial:short");
}

TEST_F(DataRecipesTest, TheLevelFileIsReadAsALevelAndItsPictureIsASolution) {
    using namespace tarnwick::ZUB;
    const Levels::LevelPlan plan = Levels::ParseLevel(DocBlock("levels/Example.level"));
    const auto step = [this] { Step(); };
    Authoring::Playtest playtest({.number = 12}, plan, step);
    playtest.Start(false);
    EXPECT_TRUE(Authoring::AutoPlayer(step).Play(Authoring::IntendedMoves(plan)).Won());
}

}  // namespace
