/*
 * Builds canvases from JSON, draws them and compares single screen pixels, written as letters,
 * with what is expected there. Pointer hits are looked up at matching positions, since what is
 * drawn and what can be hit must agree. Changes made through components show up in the next
 * ReadScreen without a step in between, while tweens need time to run. Sample points are chosen
 * close to edges, so that a small error in layout, masking or sorting changes a letter.
 */
#include <algorithm>

#include "UITest.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

// Records the size its rectangle has at the moment of creation, which shows whether the canvas had
// been fitted by then.
struct SizeReader : Component {
    void OnCreate() override { size = GetRectTransform().GetRect().Size(); }

    Vec2 size;
};

class CanvasTest : public Testing::UITest {
protected:
    // The component has to be registered before a scene in JSON can name it.
    CanvasTest() : UITest({[](Registry& registry) { registry.AddComponent<SizeReader>("SizeReader"); }}) {}

    /// The colours at these offsets from the middle of the screen, each as a letter: '.' is black, '?' a mixture.
    static std::string Colors(std::initializer_list<Vec2i> offsets) {
        const Bitmap screen = Graphics::ReadScreen();
        std::string letters;
        for (const Vec2i& offset : offsets) {
            const Color32 c = screen.At(screen.size.x / 2 + offset.x, screen.size.y / 2 + offset.y);
            const bool pure = c.r % 255 == 0 && c.g % 255 == 0 && c.b % 255 == 0;
            // Red counts 1, green 2 and blue 4, so yellow is 1 + 2 = 3 and picks 'Y'. The division
            // is right just for pure channels of 0 or 255; a channel of 254 would count as 0.
            letters += pure ? ".RGYBMCW"[c.r / 255 + c.g / 255 * 2 + c.b / 255 * 4] : '?';
        }
        return letters;
    }

    static std::string HitName(Vec2 position) {
        const Ref<SceneObject> hit = EventSystem::RaycastUI(position).object;
        return hit ? hit->Name() : "";
    }
};

TEST_F(CanvasTest, IsFittedBeforeAnyOtherCreationAndFollowsTheScreen) {
    // SizeReader stands before Canvas in the list, yet it must already see the fitted size.
    LoadObjects(R"([{"name": "Canvas", "rect": {},
                     "components": {"SizeReader": {}, "Canvas": {"referenceResolution": [1080, 1920]}}}])");
    EXPECT_EQ(Get<SizeReader>("Canvas").size, Vec2(1080.f, 1920.f));

    Canvas& canvas = Get<Canvas>("Canvas");
    Resize({1080, 2340});
    EXPECT_EQ(canvas.GetRectTransform().GetRect().Size(), Vec2(1080.f, 2340.f));
    Resize({1280, 960});
    // The smaller of the two ratios wins: 1280 / 1080 is about 1.19 and 960 / 1920 is 0.5, so the
    // canvas becomes 1280 / 0.5 = 2560 wide.
    EXPECT_EQ(canvas.GetRectTransform().GetRect().Size(), Vec2(2560.f, 1920.f));
    EXPECT_THAT(Box("Canvas"), ElementsAre(0, 0, 1280, 960));
    // The ratios are now 1280 / 640 = 2 and 960 / 1920 = 0.5. Halfway between them is 1 as a
    // geometric mean; a plain average would give 1.25.
    canvas.SetReferenceResolution({640.f, 1920.f}, CanvasScaling::Match, 0.5f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.f);
}

TEST_F(CanvasTest, APointerLandsOnWhatIsDrawnUnderItInEveryModeAndSize) {
    LoadObjects(R"([{"name": "Camera", "position": [3, 4, -10], "components": {"Camera": {}}},
        {"name": "Canvas", "template": "ui/Canvas", "components": {"Canvas": {"camera": "Camera"}}, "children": [
            {"name": "Red", "rect": {"anchor": [1, 1], "position": [-300, -300], "size": [400, 200]},
             "rotation": [0, 0, 30], "components": {"Image": {"color": "#ff0000"}}}]}])");
    Camera& camera = Get<Camera>("Camera");
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(333, 720), Vec2i(800, 400)}) {
        // 0 is an overlay, 1 an orthographic camera and 2 a perspective one. The camera moves each
        // time, so a canvas that stayed behind would miss the screen.
        for (const int mode : {0, 1, 2}) {
            Get<Canvas>("Canvas").SetMode(mode == 0 ? CanvasMode::Overlay : CanvasMode::Camera);
            camera.SetOrthographic(mode == 1);
            camera.GetTransform().SetPosition(camera.GetTransform().Position() + Vec3(1.f, 2.f, 0.f));
            Resize(size);
            EXPECT_THAT(Box("Canvas"), ElementsAre(0, 0, size.x, size.y));
            const Bitmap screen = Graphics::ReadScreen();
            // Two points just inside opposite corners and two just outside an edge. As the
            // rectangle is turned by 30 degrees, the outer two still lie within its upright
            // bounding box, so a test against that box would wrongly hit.
            for (const Vec2& at : {Vec2(0.06f), Vec2(0.94f), Vec2(-0.06f, 0.5f), Vec2(0.5f, 1.08f)}) {
                const Vec2 point = At("Red", at);
                const bool inside = Rect{0.f, 0.f, 1.f, 1.f}.Contains(at);
                EXPECT_EQ(screen.At(point.x, point.y).r, inside ? 255 : 0) << mode << " " << size.x;
                EXPECT_EQ(HitName(point), inside ? "Red" : "") << mode << " " << size.x;
            }
        }
    }
}

TEST_F(CanvasTest, NestedCanvasesSortAndHideForDrawingAndPointersAlike) {
    LoadUI(R"([{"name": "Screen", "components": {"Canvas": {}}, "children": [
                   {"name": "Green", "components": {"Canvas": {"sortingOrder": 1}, "GraphicRaycaster": {},
                                                    "Image": {"color": "#00ff00"}}}]},
               {"name": "Red", "components": {"Image": {"color": "#ff0000"}}}])");
    // The colour drawn in the middle of the screen, followed by the name of what a pointer hits
    // there.
    const auto top = [] { return Colors({{0, 0}}) + HitName({270.f, 480.f}); };
    EXPECT_EQ(top(), "RRed");
    // Without this, Green's sorting order is ignored and Red covers it as the later sibling.
    // Disabling the outer canvas hides Green even while it sorts by itself.
    Get<Canvas>("Green").SetOverrideSorting(true);
    EXPECT_EQ(top(), "GGreen");
    Get<Canvas>("Screen").SetEnabled(false);
    EXPECT_EQ(top(), "RRed");
    Get<Canvas>("Screen").SetEnabled(true);
    Get<Canvas>("Green").SetOverrideSorting(false);
    Object("Red").GetTransform().SetAsFirstSibling();
    EXPECT_EQ(top(), "GGreen");
    Get<Canvas>("Screen").SetEnabled(false);
    EXPECT_EQ(top(), "RRed");
}

TEST_F(CanvasTest, ImagesFillFromTheirOrigin) {
    LoadUI(R"([{"name": "Image", "components": {"Image": {}}}])");
    // A radial fill of 0.3 sweeps 108 degrees: clockwise from the top it passes the top right
    // quarter's middle at 45 but not the next at 135. The other way round, 0.7 sweeps 252 and
    // leaves out the top right, at 315.
    const struct {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        const char* quarters;  ///< Clockwise from the top right.
    } cases[] = {
        {FillMethod::Linear, FillOrigin::Left, true, 0.3f, "..WW"},
        {FillMethod::Linear, FillOrigin::Top, true, 0.7f, "W..W"},
        {FillMethod::Radial, FillOrigin::Top, true, 0.3f, "W..."},
        {FillMethod::Radial, FillOrigin::Top, false, 0.7f, ".WWW"},
        {FillMethod::Radial, FillOrigin::Left, true, 0.5f, "W..W"},
        {FillMethod::Radial, FillOrigin::Left, true, 0.f, "...."},
    };
    for (const auto& fill : cases) {
        Get<Image>("Image").SetFill(fill.method, fill.origin, fill.clockwise);
        Get<Image>("Image").SetFillAmount(fill.amount);
        EXPECT_EQ(Colors({{25, 25}, {25, -25}, {-25, -25}, {-25, 25}}), fill.quarters);
    }
}

TEST_F(CanvasTest, SlicedCornersKeepTheirShapeAndSpritesTheirAspect) {
    LoadUI(R"([{"name": "Image", "rect": {"size": [400, 60]}, "components": {"Image": {"sprite": "ui/round"}}}])");
    // The first point lies in the cut-off corner. The second, 32 from the right end, is white
    // while the corners keep their size and dark once they are stretched. The third, close to the
    // right end, goes dark when the picture narrows to its own aspect; the fourth stays inside.
    const auto edge = [] { return Colors({{196, 26}, {168, 28}, {197, 0}, {20, 0}}); };
    EXPECT_EQ(edge(), ".WWW");
    Get<Image>("Image").SetImageType(ImageType::Simple);
    EXPECT_EQ(edge(), "..WW");
    Get<Image>("Image").SetPreserveAspect(true);
    EXPECT_EQ(edge(), "...W");
}

TEST_F(CanvasTest, MasksCutPicturesAndPointers) {
    LoadUI(R"([{"name": "Outer", "rect": {"size": [300, 300]}, "components": {"RectMask": {"padding": [0, 0, 120, 0]}},
                "children": [{"name": "Disc", "rect": {"size": [200, 200]},
                              "components": {"Image": {"sprite": "ui/circle"}, "Mask": {"showGraphic": false}},
                              "children": [{"name": "Red", "rect": {"position": [0, 200], "size": [500, 500]},
                                            "components": {"Image": {"color": "#ff0000"}}}]}]}])");
    // The padding cuts off what lies right of 150 - 120 = 30, so 40 is dark. (-60, 60) is 85 from
    // the middle and within the disc's radius of 100, (-90, 90) is not. Red ends at 200 - 250 =
    // -50, and below it the hidden disc shows nothing.
    EXPECT_EQ(Colors({{0, 0}, {-60, 60}, {-90, 90}, {40, 0}, {0, -70}}), "RR...");
    EXPECT_EQ(HitName({270.f, 480.f}), "Red");
    EXPECT_EQ(HitName({310.f, 480.f}), "");
    // This is 120 above the middle, on Red but outside the disc, so the mask has to stop the
    // pointer as well.
    EXPECT_EQ(HitName({270.f, 600.f}), "");
}

TEST_F(CanvasTest, ShadowsAndGroupsShowAndTweensReachThem) {
    LoadUI(R"([{"name": "Group", "components": {"CanvasGroup": {"alpha": 0}}, "children": [
                   {"name": "Image", "components": {"Image": {}, "Shadow": {"color": "#0000ff", "distance": [0, -20]}}}]}])");
    EXPECT_EQ(Colors({{0, 0}, {0, -60}}), "..");
    TweenAlpha(Object("Group").GetComponent<CanvasGroup>(), 1.f, 0.2f);
    TweenColor(Get<Image>("Image"), Color::Green(), 0.2f);
    RunFor(0.3);
    // The lower point lies below the image but on its shadow, which is moved 20 down and stays
    // blue while the image turns green.
    EXPECT_EQ(Colors({{0, 0}, {0, -60}}), "GB");
    Get<Shadow>("Image").SetEnabled(false);
    EXPECT_EQ(Colors({{0, 0}, {0, -60}}), "G.");
}

TEST_F(CanvasTest, TextIsDrawnInItsColoursWithItsOutline) {
    LoadUI(R"([{"name": "Label", "rect": {"size": [500, 500]}, "components": {"Text": {"size": 200, "color": "#ff0000",
                "text": "I<br><color=green>I</color>", "outlineWidth": 12, "outlineColor": "#0000ff"}}}])");
    // The points hit both letters, the outline beside each, which stays blue despite the colour
    // tag, and a spot beyond the outline.
    EXPECT_EQ(Colors({{0, 120}, {0, -120}, {19, 120}, {-19, -120}, {32, 120}}), "RGBB.");
    Get<Text>("Label").SetText("");
    EXPECT_EQ(Colors({{0, 120}}), ".");
}

TEST_F(CanvasTest, SmallTextKeepsItsPixelsWhereverItLiesAndWhenTheGlyphCacheStartsAfresh) {
    LoadUI(
        R"([{"name": "Label", "rect": {"size": [500, 100]}, "components": {"Text": {"size": 16, "text": "Level 关卡"}}},
               {"name": "Filler", "active": false, "components": {"Text": {"text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}}}])");
    const Bitmap first = Graphics::ReadScreen();
    // Makes sure that text was drawn at all, or the comparisons below could pass with two black
    // screens.
    EXPECT_GT(std::ranges::count(first.pixels, Color32(255, 255, 255)), 10);
    // Less than half a pixel either way, so the glyphs must snap back to the same pixels.
    Object("Label").GetRectTransform().SetAnchoredPosition({0.3f, -0.4f});
    EXPECT_TRUE(Graphics::ReadScreen().pixels == first.pixels);

    Object("Filler").SetActive(true);
    const std::uint32_t version = GlyphCache::Version();
    // Each new size asks for fresh glyphs until the cache starts over and its version changes. The
    // limit of 300 ends the loop if that never happens.
    for (float size = 200.f; size < 300.f && GlyphCache::Version() == version; ++size) {
        Get<Text>("Filler").SetFontSize(size);
        Graphics::RenderFrame();
        Step();
    }
    EXPECT_NE(GlyphCache::Version(), version);
    // Draws the label once more with the restarted cache before the filler is hidden and the
    // screen is compared.
    Graphics::RenderFrame();
    Object("Filler").SetActive(false);
    EXPECT_TRUE(Graphics::ReadScreen().pixels == first.pixels);
}

}  // namespace
