/*
 * Checks how a live colour table, held by the manager, is filled from palette assets and painted
 * onto images, sprites and materials by linkers. Loading a palette copies its colours into the
 * live table and announces the change, on which enabled linkers repaint. The last test goes the
 * other way and edits the manager, then looks for the effect in the palettes. Palette and material
 * assets are shared objects, so a change made through one reference shows through the others.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/PresentationTest.h"
#include "presentation/palette/ColorPaletteLinker.h"
#include "presentation/palette/ColorPaletteManager.h"
#include "support/Pixels.h"

namespace {

using namespace Engine;
using namespace Kestrune::ColorPalette;
using testing::ElementsAre;
using Testing::IsColor;

class ColorPaletteTest : public Testing::PresentationTest {
protected:
    /// The live colour "a", named Sky, is blue; the palette Dusk makes it red.
    ColorPaletteManager& Load(const std::string& objects = "") {
        WriteAsset("Dusk.json",
                   R"({"type": "ColorPaletteData", "m_SavedColors": {"a": {"m_Name": "Old", "m_Color": "#ff0000"}}})");
        WriteAsset("Other.json", R"({"type": "ColorPaletteData", "m_SavedColors": {"z": {"m_Name": "Stray"}}})");
        // The float between the two colours shows that property numbers count colours alone: 0 is
        // _First, 1 is _Second, and 2 is out of range.
        WriteAsset("two.shader",
                   "#pragma property color _First 0 0 0 1\n#pragma property float _Between 0\n"
                   "#pragma property color _Second 0 0 0 1\n#pragma fragment\nvoid main() { o_Color = _Second; }\n");
        for (const std::string name : {"One", "Two"})
            WriteAsset(name + ".json", R"({"type": "Material", "shader": "two"})");
        // The manager is appended to the given objects, so that text must end with a comma.
        // Palette 0 is null and palette 1 is Dusk, which the tests below address by index.
        LoadObjects("[" + objects + R"({"components": {"ColorPaletteManager": {"m_ColorPaletteData": [null, "Dusk"],
                                        "m_ColorsDictionary": {"a": {"m_Name": "Sky", "m_Color": "#0000ff"}}}}}])");
        return *ColorPaletteManager::Instance();
    }

    static Ref<ColorPaletteData> Palette(const char* name) { return Assets::Load<ColorPaletteData>(name); }
};

TEST_F(ColorPaletteTest, EnabledLinkersRepaintWhenAPaletteLoads) {
    ColorPaletteManager& manager = Load(R"(
        {"template": "ui/Canvas", "children": [{"components": {"Image": {}, "ColorPaletteLinker": {"m_ColorID": "a"}}}]},
        {"name": "Resting", "components": {"SpriteRenderer": {}, "ColorPaletteLinker": {"m_ColorID": "a"}}},
        {"name": "Lost", "components": {"SpriteRenderer": {"color": "#123456"}, "ColorPaletteLinker": {"m_ColorID": "b"}}},)");
    EXPECT_THAT(Testing::PixelAt({270, 480}), IsColor(Color::Blue()));
    // The live table has no colour "b", so the linker paints white over the sprite's own colour.
    EXPECT_EQ(Get<SpriteRenderer>("Lost").GetColor(), Color::White());

    Object("Resting").SetActive(false);
    manager.LoadColorPalette(Palette("Dusk"));
    EXPECT_THAT(Testing::PixelAt({270, 480}), IsColor(Color::Red()));
    // Loading takes over the colour but not the palette's name for it, "Old".
    EXPECT_EQ(manager.ColorsDictionary()["a"].m_Name, "Sky");
    // An inactive linker misses the change and catches up when its object is activated again.
    EXPECT_EQ(Get<SpriteRenderer>("Resting").GetColor(), Color::Blue());
    Object("Resting").SetActive(true);
    EXPECT_EQ(Get<SpriteRenderer>("Resting").GetColor(), Color::Red());
}

TEST_F(ColorPaletteTest, FlaggedMaterialsTakeTheColourOnTheirNumberedProperty) {
    Load(R"({"name": "Mesh", "components": {"MeshRenderer": {"materials": ["One", "Two"]}, "ColorPaletteLinker": {
        "m_ColorPaletteBaseVariables": {"m_ColorIDs": ["a", "a"], "m_ColorsIndexes": [1, 0], "m_ChangeMaterialsColor": [true, false]}}}},)");
    // The linker's three lists run parallel to the material slots. Slot 0 sends "a" to colour
    // property 1 of One; slot 1 isn't flagged, so Two stays as it was.
    const auto one = Assets::Load<Material>("One"), two = Assets::Load<Material>("Two");
    EXPECT_EQ(one->GetColor("_Second"), Color::Blue());
    EXPECT_EQ(one->GetColor("_First"), Color::Black());

    // Two flags against one material, one ID and one index: the lengths differ, so nothing is
    // painted and _First stays black.
    ColorPaletteBase::SetMaterialColors({two}, {true, true}, {"a"}, {0});
    EXPECT_EQ(two->GetColor("_First"), Color::Black());
    EXPECT_THROW(ColorPaletteBase::SetMaterialColors({two}, {true}, {"a"}, {2}), OutOfRangeError);

    const auto copy = two->Clone(), orphan = two->Clone();
    copy->SetName("Two (ColorPalette)");
    orphan->SetName("Gone (ColorPalette)");
    // A material whose name ends in "(ColorPalette)" is swapped for the one named before the
    // suffix. No material is called Gone, so the orphan keeps its slot, as does One, which has no
    // suffix.
    Get<ColorPaletteLinker>("Mesh").SetRendererMaterials({*orphan, *copy, one});
    Get<ColorPaletteLinker>("Mesh").ReplaceMaterialInstance();
    EXPECT_THAT(Get<MeshRenderer>("Mesh").SharedMaterials(), ElementsAre(Ref<Material>(*orphan), two, one));
}

TEST_F(ColorPaletteTest, APaletteThatCannotLoadAnnouncesNothing) {
    ColorPaletteManager& manager = Load();
    // The subscription lasts until the end of the test, so an announcement from any of the failed
    // loads below fails it.
    const auto watching = ColorPaletteManager::OnColorsChanged.SubscribeScoped([](auto) { ADD_FAILURE(); });

    manager.LoadColorPalette(Palette("Other"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::StartsWith("[Color Palette] Trying to load")));
    manager.LoadColorPalette(0);
    EXPECT_THAT(TakeErrors(), ElementsAre("You can't load data in a ColorPaletteData equal to null!"));
    EXPECT_THROW(manager.LoadColorPalette(2), OutOfRangeError);

    // This alters the asset the manager holds at index 1. Dusk now lacks the live key "a", and
    // loading it by index throws instead of warning.
    Palette("Dusk")->m_SavedColors = Palette("Other")->m_SavedColors;
    EXPECT_THROW(manager.LoadColorPalette(1), KeyNotFoundError);
}

TEST_F(ColorPaletteTest, EditingKeepsEveryPaletteInStepWithTheLiveTable) {
    ColorPaletteManager& manager = Load();
    // These references point into the shared assets, so they show the manager's later edits
    // without loading again.
    const StringColorDataDictionary &dusk = Palette("Dusk")->m_SavedColors, &other = Palette("Other")->m_SavedColors;
    std::vector<std::string> strays;
    EXPECT_TRUE(manager.PaletteDataContainsGUIDNotFoundInColorsDictionary(*Palette("Other"), strays));
    EXPECT_THAT(strays, ElementsAre("Stray"));

    // Other is rebuilt from the live table: the stray "z" goes and "a" arrives in white, not in
    // its live blue. It also joins the manager's list as index 2, which SaveColors uses below.
    manager.InitializeNewData(Palette("Other"));
    const std::string id = manager.AddNewColor("Grass", Color::Green());
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(other.Keys(), ElementsAre("a", id));
    EXPECT_EQ(other["a"].m_Color, Color::White());

    manager.SaveColors(2);
    manager.UpdateColorName("a", "Air");
    EXPECT_EQ(other["a"].m_Color, Color::Blue());
    EXPECT_EQ(dusk["a"].m_Name, "Air");
    // The rename reached the palettes while the live table still says Sky. The second argument is
    // a name to leave out of the check, so a colour doesn't clash with itself.
    EXPECT_TRUE(manager.ColorNameAlreadyContains("Sky") && !manager.ColorNameAlreadyContains("Sky", "Sky"));
    // Digits alone are refused, but a digit with an accented letter passes.
    EXPECT_TRUE(manager.ColorNameIsValid("1é") && !manager.ColorNameIsValid("123"));

    manager.RemoveColor("a");
    EXPECT_THAT(dusk.Keys(), ElementsAre(id));
}

}  // namespace
