/*
 * Loads small object trees, lets the layout groups place them and compares the resulting pixel
 * boxes, given as left, bottom, width and height. A changed size, text or sibling order takes
 * effect after a Step or an explicit rebuild, so the tests do one of these before reading a box
 * again.
 */
#include "UITest.h"
#include "engine/platform/Window.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class LayoutTest : public Testing::UITest {};

TEST_F(LayoutTest, ARowGivesMinimumThenPreferredThenFlexibleRoom) {
    LoadUI(R"([{"name": "Row", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [500, 120]},
        "components": {"HorizontalLayoutGroup": {"padding": [10, 0, 30, 20], "spacing": 20, "controlWidth": true,
                                                 "alignment": "TopLeft"}},
        "children": [
            {"name": "A", "rect": {"size": [0, 50]}, "components": {"LayoutElement": {"minWidth": 40, "preferredWidth": 140}}},
            {"name": "Ignored", "components": {"LayoutElement": {"ignoreLayout": true}}},
            {"name": "Off", "active": false},
            {"name": "B", "components": {"LayoutElement": {"preferredWidth": 100, "flexibleWidth": 1}}}]}])");
    // The padding takes 10 on the left, 30 on the right and 20 at the top. With the spacing of 20
    // that leaves 440 of 500: A gets its preferred 140, and B its 100 plus the spare 200, as only
    // B is flexible. The inactive child takes neither room nor spacing, and the ignored one stays
    // centred in the row.
    EXPECT_THAT(Box("A"), ElementsAre(10, 50, 140, 50));
    EXPECT_THAT(Box("B"), ElementsAre(170, 0, 300, 100));
    EXPECT_THAT(Box("Ignored"), ElementsAre(200, 10, 100, 100));

    Object("Row").GetRectTransform().SetSize(Axis::Horizontal, 200.f);
    Step();
    // Now 140 is left for minimums of 40 and 0 and preferred widths of 140 and 100. The 100 above
    // the minimums covers half of the missing 200, so A gets 40 + 50 and B gets 50.
    EXPECT_THAT(Box("A"), ElementsAre(10, 50, 90, 50));
    EXPECT_THAT(Box("B"), ElementsAre(120, 0, 50, 100));
}

TEST_F(LayoutTest, NestedColumnsGrowWithTheirWrappedTextWithoutADrawingContext) {
    LoadUI(R"([{"name": "Column", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [120, 0]},
        "components": {"VerticalLayoutGroup": {"controlWidth": true}, "ContentSizeFitter": {"vertical": "Preferred"}},
        "children": [
            {"name": "Inner", "components": {"VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true},
                                             "ContentSizeFitter": {"vertical": "Preferred"}},
             "children": [{"name": "Label", "components": {"Text": {"size": 40, "text": "一二三"}}}]},
            {"name": "Foot", "rect": {"size": [0, 30]}}]}])");
    EXPECT_THAT(Box("Column"), ElementsAre(0, 0, 120, 80));

    Get<Text>("Label").SetText("一二三四");
    Step();
    EXPECT_THAT(Box("Label"), ElementsAre(0, 30, 120, 100));

    Object("Foot").SetActive(false);
    // Rebuilds at once, so the new height can be read without a Step.
    Layout::RebuildNow(Object("Column").GetRectTransform());
    EXPECT_THAT(Box("Column"), ElementsAre(0, 0, 120, 100));
    EXPECT_FALSE(Window::HasContext());
}

TEST_F(LayoutTest, AGridWrapsAndLeavesMovedChildrenAloneUntilItsOwnContentChanges) {
    LoadUI(R"([{"name": "Grid", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [230, 110]},
        "components": {"GridLayoutGroup": {"cellSize": [100, 50], "spacing": [10, 10]}},
        "children": [{"name": "A"}, {"name": "B"},
                     {"name": "C", "children": [{"name": "Square", "components": {"AspectRatioFitter": {}}}]}]}])");
    // Two cells and a gap take 210 of 230, and the spare 20 is split between both sides, so the
    // columns start at 10 and 120. C wraps to the lower row, where Square fits as 50 by 50 in the
    // middle of its cell.
    EXPECT_THAT(Box("B"), ElementsAre(120, 60, 100, 50));
    EXPECT_THAT(Box("Square"), ElementsAre(35, 0, 50, 50));

    Object("B").GetRectTransform().SetAnchoredPosition({50.f, 25.f});
    // An unrelated new object must not make the grid lay out again, so B stays where it was put.
    SceneObject::Create("Elsewhere");
    Step();
    EXPECT_THAT(Box("B"), ElementsAre(0, 110, 100, 50));

    // The order is now B, C, A, which moves B into the first cell.
    Object("A").GetTransform().SetAsLastSibling();
    Step();
    EXPECT_THAT(Box("B"), ElementsAre(10, 60, 100, 50));

    Get<GridLayoutGroup>("Grid").SetEnabled(false);
    // With the grid disabled, C must not move up into B's place.
    Object("B").SetActive(false);
    Step();
    EXPECT_THAT(Box("C"), ElementsAre(120, 60, 100, 50));
}

}  // namespace
