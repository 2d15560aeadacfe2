/*
 * Lays out short labels at a size where widths are easy to add up, and checks line breaks, pen
 * positions, shrinking, fonts and tags. Most tests build a Text through Label, change it and ask
 * it again, so each answer has to reflect the latest settings. Parsing of tags, font files and the
 * choice of raster sizes are also tested directly, without a label.
 */
#include <algorithm>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class TextTest : public Testing::EngineTest {
protected:
    /// At size 100, so that a hundred units are one em and one Chinese character.
    static Text& Label(std::string content, Vec2 box = {1000.f, 1000.f}) {
        // The component belongs to a new scene object, which is what keeps the returned reference
        // valid once this local one is gone.
        const Ref<Text> text = SceneObject::CreateRect("Label")->AddComponent<Text>();
        text->GetRectTransform().SetSizeDelta(box);
        text->SetFontSize(100.f);
        text->SetText(std::move(content));
        return *text;
    }

    static std::vector<std::string> Lines(Text& text) {
        std::vector<std::string> lines;
        for (int i = 0; i < text.LineCount(); ++i) lines.emplace_back(text.Arranged().LineText(i));
        return lines;
    }
};

TEST_F(TextTest, BreaksLinesWhereTheLanguageAllows) {
    // A width of 400 holds four Chinese characters. In "一二三。四" three would fit into 300, but the
    // full stop may not begin a line, so 三 moves down with it. A no-break space holds its words
    // together, and a box narrower than one letter still gets one letter a line.
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 400.f, {"one two", "three"}},
        {"one\n\ntwo<br>three", 900.f, {"one", "", "two", "three"}},
        {"well-known", 400.f, {"well-", "known"}},
        {"go 10\u00A0keys", 400.f, {"go", "10\u00A0keys"}},
        {"一二三四五", 300.f, {"一二三", "四五"}},
        {"一二三。四", 300.f, {"一二", "三。四"}},
        {"WW", 10.f, {"W", "W"}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Lines(Label(text, {width, 1000.f})), lines) << text;
}

TEST_F(TextTest, KernsAndAligns) {
    EXPECT_LT(Label("AV").PreferredWidth(), Label("A").PreferredWidth() + Label("V").PreferredWidth() - 1.f);

    // The trailing space does not count for alignment: two characters are 200 wide, so the first
    // pen is at -100 when centred and at 500 - 200 = 300 on the right. The heights fit a line of
    // 125 with its baseline 100 below its top: 500 - 100 = 400, 62.5 - 100 = -37.5 and -500 + 25 =
    // -475.
    Text& text = Label("一二 ");
    const auto firstPen = [&](Alignment alignment) {
        text.SetAlignment(alignment);
        return text.Arranged().Glyphs().front().pen;
    };
    EXPECT_EQ(firstPen(Alignment::TopLeft), Vec2(-500.f, 400.f));
    EXPECT_EQ(firstPen(Alignment::Center), Vec2(-100.f, -37.5f));
    EXPECT_EQ(firstPen(Alignment::BottomRight), Vec2(300.f, -475.f));
}

TEST_F(TextTest, ShrinksRatherThanSplittingAWordAndSaysWhenThatIsNotEnough) {
    Text& text = Label("Einstellungen", {300.f, 1000.f});
    EXPECT_TRUE(text.Overflows());

    text.SetMinFontSize(20.f);
    EXPECT_FALSE(text.Overflows());
    EXPECT_THAT(Lines(text), ElementsAre("Einstellungen"));
    // PreferredWidth is measured at the full size of 100, so a word 600 wide would have to shrink
    // to 50 to fit into 300.
    EXPECT_NEAR(text.FittedFontSize(), 100.f * 300.f / text.PreferredWidth(), 0.2f);

    // A height of 15 is too low even for size 20, so the text stays at its minimum and reports the
    // overflow.
    text.GetRectTransform().SetSizeDelta({300.f, 15.f});
    EXPECT_TRUE(text.Overflows());
    EXPECT_EQ(text.FittedFontSize(), 20.f);
}

TEST_F(TextTest, OpensTheFallbackFontOnlyWhenNeededAndReportsMissingGlyphs) {
    const auto fallbackIsOpen = [] {
        return std::ranges::any_of(Assets::Loaded(), [](Ref<Asset> asset) { return asset->Name() == "wqy-microhei"; });
    };
    EXPECT_FALSE(Label("Größe: 1\u202F000 €\n¿déjà?").HasMissingGlyphs());
    // Must be asked before the Chinese label below, which opens the fallback font.
    EXPECT_FALSE(fallbackIsOpen());
    EXPECT_FALSE(Label("关卡 3").HasMissingGlyphs());
    EXPECT_TRUE(fallbackIsOpen());

    EXPECT_TRUE(Label("Yes 🧩").HasMissingGlyphs());
    EXPECT_TRUE(Label("<sprite name=Nothing>").HasMissingGlyphs());
    EXPECT_FALSE(Font::Bold().HasMissingGlyphs("Level 关卡\n"));
    EXPECT_TRUE(Font::Bold().HasMissingGlyphs("🧩"));
}

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
    // Quotes around a value are optional, closing a tag brings back the colour outside it, and the
    // unclosed size runs to the end.
    const RichText rich = RichText::Parse("<color=#ff0000>a<b><color=\"blue\">b</color></b>c</color><size=150%>d");
    EXPECT_EQ(rich.text, "abcd");
    ASSERT_EQ(rich.spans.size(), 4u);
    EXPECT_TRUE(rich.spans[1].bold && rich.spans[1].color == Color::Blue());
    EXPECT_TRUE(!rich.spans[2].bold && rich.spans[2].color == Color::Red());
    EXPECT_TRUE(!rich.spans[3].color && rich.spans[3].scale == 1.5f);

    // Unknown values, unfinished tags and even bytes that are not valid UTF-8 come out unchanged.
    for (const char* plain : {"1 < 2 > 0", "<color=nope>", "<b", "<>", "\xff<\xe4"}) {
        EXPECT_THAT(Lines(Label(plain)), ElementsAre(plain));
    }
    EXPECT_EQ(Label("<sprite name=“ui/circle”>").PreferredWidth(), 100.f);
}

TEST_F(TextTest, AFileThatIsNoFontIsNamed) {
    WriteAsset("fonts/Broken.ttf", "no font");
    EXPECT_THAT([] { Assets::Load<Font>("fonts/Broken"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("Broken.ttf")));
}

TEST(RasterScaleTest, AnAnimationUsesFewSizesAndEndsOnTheExactOne) {
    RasterScale raster;
    std::set<float> sizes;
    int frame = 0;
    for (; frame <= 60; ++frame) {
        // The scale grows from 0.3 to 0.9 over 61 frames but may take at most five values on the
        // way. Once it has held still for nine more frames, the exact value is due.
        raster.Follow(0.3f + 0.01f * frame, frame);
        sizes.insert(raster.Value());
    }
    EXPECT_LE(sizes.size(), 5u);
    for (; frame < 70; ++frame) raster.Follow(0.9f, frame);
    EXPECT_TRUE(raster.IsExact());
    EXPECT_FLOAT_EQ(raster.Value(), 0.9f);
}

}  // namespace
