#pragma once
// Base of the components that place their children (rows, columns, grids): padding, the
// alignment of the children's block, and the children that take part.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace bw {

class UiRect;

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children in the group's rectangle.
    virtual void SetLayout() = 0;
    // The size the group needs for its children.
    virtual Vec2 PreferredSize() const = 0;

    void Fields(FieldVisitor& v) override {
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

  protected:
    // Active children with a rectangle that take part in the layout, in child order.
    std::vector<UiRect*> Children() const;
    // Puts a child's top-left corner at `position` (from the group's top-left corner, y
    // down) with `size`.
    void Place(UiRect& child, Vec2 position, Vec2 size) const;
    // 0, 0.5 or 1 along an axis for the alignment (vertical counts from the top).
    float AlignmentFraction(int axis) const;
};

}  // namespace bw
