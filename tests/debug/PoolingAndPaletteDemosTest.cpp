/*
 * Drives the pooling and palette demos and reads the results from gauges, colors and logged
 * warnings. The pooling test follows objects out of their pool and back by the clock, so the waits
 * between its presses matter. The palette tests check that a chosen palette reaches sprites and
 * background, and what is logged when no manager is there to apply it.
 */
#include "debug/TemplateDemoTest.h"
#include "debug/demos/palette/ColorPaletteCheats.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Pixels.h"

namespace {

using namespace Engine;
using namespace Kestrune::ColorPalette;
using testing::ElementsAre;
using testing::HasSubstr;

using PoolingDemoTest = Testing::TemplateDemoTest;
using PaletteDemoTest = Testing::TemplateDemoTest;

TEST_F(PoolingDemoTest, EachJellyReturnsASecondAfterItsPressAndBurstsReturnByThemselves) {
    Launch("pooling");
    // Empties the log of what the launch left, so that the list checked below holds just the
    // warnings of the four takes.
    TakeWarnings();
    for (int i = 0; i < 3; ++i) PressKey(Key::Space);
    RunFor(0.5);
    TapUI("JellyGauge/Take");
    EXPECT_EQ(TextOf("JellyGauge/Out/Number"), "4");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Instanciating at runtime")));
    for (const auto jelly : Object("Jellies").GetTransform().Children()) {
        EXPECT_LE(std::max(std::abs(jelly->Position().x), std::abs(jelly->Position().y)), 5.f);
        EXPECT_EQ(jelly->Position().z, 1.f);
    }

    PressKey(Key::Return);
    // The first three jellies are now 1.1 seconds old and back in the pool; the one taken by
    // button is 0.6 seconds old and still out.
    RunFor(0.6);
    EXPECT_EQ(TextOf("JellyGauge/Out/Number"), "1");
    EXPECT_EQ(TextOf("BurstGauge/Out/Number"), "1");
    RunFor(1.2);
    EXPECT_EQ(TextOf("JellyGauge/Ready/Number"), "4");
    EXPECT_EQ(TextOf("BurstGauge/Ready/Number"), "4");
    EXPECT_THAT(Testing::TextFaults(), testing::IsEmpty());
}

TEST_F(PaletteDemoTest, OldAndNewJelliesTakeTheChosenPalette) {
    Launch("palette");
    TapUI("Palettes/Night");
    // The key is not released in this test, so it stays down through the wait and the tap.
    Input::Inject(InputEvents::Keyboard{Key::Space, true});
    RunFor(1.0);
    TapUI("Drop");

    const auto& night = Assets::Load<ColorPaletteData>("palettes/Night")->m_SavedColors;
    const auto jellies = Scene::FindComponents<Rigidbody2D>();
    EXPECT_EQ(jellies.size(), 3u);
    for (const auto jelly : jellies)
        EXPECT_EQ(jelly->GetComponent<SpriteRenderer>()->GetColor(), night["jelly"].m_Color);
    EXPECT_THAT(Testing::PixelAt({270.f, 285.f}), Testing::IsColor(night["ground"].m_Color));
    EXPECT_THAT(Testing::TextFaults(), testing::IsEmpty());
}

TEST_F(PaletteDemoTest, ChangingThePaletteWithoutAManagerOnlyWarns) {
    Start();
    Cheats::ColorPaletteCheats::ChangeColorPalette(Assets::Load<ColorPaletteData>("palettes/Night"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no Color Palette Manager is present")));
}

}  // namespace
