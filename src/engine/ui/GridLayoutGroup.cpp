/*
 * Places members in equal cells: Shape turns their number into columns and rows, Extent turns a
 * number of cells into a length, and both Measure and Arrange build on these.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

namespace Engine {

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("cellSize", &GridLayoutGroup::m_CellSize);
    fields.Add("spacing", &GridLayoutGroup::m_Spacing);
    fields.Add("columns", &GridLayoutGroup::m_Columns);
    fields.Add("rows", &GridLayoutGroup::m_Rows);
}

void GridLayoutGroup::SetCellSize(Vec2 size) {
    m_CellSize = size;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    m_Spacing = spacing;
    MarkDirty();
}

Vec2i GridLayoutGroup::Shape(int count) const {
    int columns = m_Columns;
    // Rounds up: 7 members in 2 rows need (7 + 1) / 2 = 4 columns.
    if (columns <= 0 && m_Rows > 0) columns = (count + m_Rows - 1) / m_Rows;
    if (columns <= 0) {
        // Cells have one gap fewer than their number, so one spacing is added to the room: 320
        // with cells of 100 and spacing 10 gives 330.01 / 110, so 3 columns. The 0.01 keeps a
        // rounding error from losing a column that just fits.
        const float fitting = (Room(Axis::Horizontal) + m_Spacing.x + 0.01f) / (m_CellSize.x + m_Spacing.x);
        columns = std::min(FloorToInt(fitting), count);
    }
    // Also covers an empty group, where the division below would otherwise be by zero.
    columns = std::max(columns, 1);
    return {columns, (count + columns - 1) / columns};
}

float GridLayoutGroup::Extent(Axis axis, int cells) const {
    return cells > 0 ? Along(m_CellSize * static_cast<float>(cells) + m_Spacing * (cells - 1.f), axis) : 0.f;
}

LayoutSize GridLayoutGroup::Measure(Axis axis) {
    const int count = static_cast<int>(Members().size());
    const auto needed = [&](int cells) { return PaddingAlong(axis) + Extent(axis, cells); };
    // The number of columns would depend on the very width being asked for, so this answers with a
    // single column as the minimum and a single row as the preferred size.
    if (axis == Axis::Horizontal && m_Columns <= 0 && m_Rows <= 0) return {needed(1), needed(count)};
    const float size = needed(Shape(count)[static_cast<int>(axis)]);
    return {size, size};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const auto& members = Members();
    const int count = static_cast<int>(members.size());
    const Vec2i shape = Shape(count);
    const float start = Start(axis, Extent(axis, shape[static_cast<int>(axis)]));
    for (int i = 0; i < count; ++i) {
        const Vec2 cell(i % shape.x, i / shape.x);
        Place(*members[i], axis, start + Along(cell * (m_CellSize + m_Spacing), axis), Along(m_CellSize, axis));
    }
}

}  // namespace Engine
