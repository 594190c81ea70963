#pragma once
// Places its children in a grid of equal cells, row by row or column by column, from one
// corner; the number of columns or rows can be fixed.

#include "platform/ui/LayoutGroup.h"

namespace bw {

class GridLayoutGroup : public LayoutGroup {
    BW_COMPONENT(GridLayoutGroup)
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    // Horizontal fills rows first, vertical columns first.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows used for `count` children in the current rectangle.
    void GridShape(int count, int& columns, int& rows) const;

    void SetLayout() override;
    Vec2 PreferredSize() const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace bw
