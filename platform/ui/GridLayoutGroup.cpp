/*
 * Works out how many columns and rows a set of children needs, then gives each child a cell of the
 * same size. The preferred size and the placement both take their counts from the same shape
 * calculation, so they agree for the same rectangle and children. Without a fixed count the shape
 * depends on the current rectangle, so the preferred size does too.
 */
#include "platform/ui/GridLayoutGroup.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiRect.h"

namespace bw {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    count = std::max(count, 0);
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. No children
        // still give one row.
        rows = std::max(1, (count + columns - 1) / columns);
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, (count + rows - 1) / rows);
        return;
    }
    const UiRect* self = GetComponent<UiRect>();
    const Vec2 size = self ? self->Size() : Vec2{0, 0};
    // n cells have only n - 1 gaps, so one spacing is added before dividing by cell plus spacing.
    // With no padding, width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns; the
    // extra 0.001 keeps rounding error from turning an exact fit into 2.
    const float w = size.x - padding.Horizontal() + spacing.x + 0.001f;
    const float h = size.y - padding.Vertical() + spacing.y + 0.001f;
    const int fitColumns =
        std::max(1, static_cast<int>(std::floor(w / std::max(1e-3f, cellSize.x + spacing.x))));
    const int fitRows =
        std::max(1, static_cast<int>(std::floor(h / std::max(1e-3f, cellSize.y + spacing.y))));
    if (startAxis == Axis::Horizontal) {
        // Only the fill direction is limited by the rectangle; the other count grows with the
        // children and may run past the edge.
        columns = std::clamp(fitColumns, 1, std::max(1, count));
        rows = std::max(1, (count + columns - 1) / columns);
    } else {
        rows = std::clamp(fitRows, 1, std::max(1, count));
        columns = std::max(1, (count + rows - 1) / rows);
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(Children().size());
    int columns = 1;
    int rows = 1;
    GridShape(count, columns, rows);
    const float across = static_cast<float>(columns);
    const float down = static_cast<float>(rows);
    return {padding.Horizontal() + across * cellSize.x + std::max(0.0f, across - 1) * spacing.x,
            padding.Vertical() + down * cellSize.y + std::max(0.0f, down - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
    const UiRect* self = GetComponent<UiRect>();
    if (!self) return;
    const std::vector<UiRect*> children = Children();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    int columns = 1;
    int rows = 1;
    GridShape(count, columns, rows);
    const Vec2 size = self->Size();
    const float across = static_cast<float>(columns);
    const float down = static_cast<float>(rows);
    const Vec2 required{across * cellSize.x + (across - 1) * spacing.x,
                        down * cellSize.y + (down - 1) * spacing.y};
    const Vec2 inner{size.x - padding.Horizontal(), size.y - padding.Vertical()};
    // The alignment shares out the space left over: 400 inside, 320 required and a fraction of 0.5
    // shift the grid by 40. The leftover is negative when the grid is larger than the rectangle.
    const Vec2 start{padding.left + (inner.x - required.x) * AlignmentFraction(0),
                     padding.top + (inner.y - required.y) * AlignmentFraction(1)};
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        if (startAxis == Axis::Horizontal) {
            x = i % columns;
            y = i / columns;
        } else {
            x = i / rows;
            y = i % rows;
        }
        // The low bit of the corner value means right and the next bit means lower. Mirroring the
        // index makes filling start there: with 3 columns and UpperRight, child 0 moves from
        // column 0 to column 2.
        if (corner % 2 == 1) x = columns - 1 - x;
        if (corner / 2 == 1) y = rows - 1 - y;
        Place(*children[static_cast<std::size_t>(i)],
              {start.x + (cellSize.x + spacing.x) * static_cast<float>(x),
               start.y + (cellSize.y + spacing.y) * static_cast<float>(y)},
              cellSize);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
}

}  // namespace bw
