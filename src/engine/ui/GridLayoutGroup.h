#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Equal cells, filled row by row from the top left.
/// Stored: "cellSize", "spacing", and "columns" or "rows"; with neither, as many columns as fit.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayoutGroup>& fields);

    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing);

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    /// Columns and rows.
    Vec2i Shape(int count) const;
    float Extent(Axis axis, int cells) const;

    Vec2 m_CellSize{100.f};
    Vec2 m_Spacing;
    int m_Columns = 0;
    int m_Rows = 0;
};

}  // namespace Engine
