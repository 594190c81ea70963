/*
 * Measures and places children along a main axis, with the other axis as the cross axis, so one
 * body of code serves rows and columns. Both PreferredSize and SetLayout measure through
 * ChildSize. SetLayout adds up the sizes first, because the free space must be known before the
 * first child gets its position.
 */
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiRect.h"

namespace bw {

float LinearLayoutGroup::ChildSize(const UiRect& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    return control ? LayoutElement::PreferredSize(child, axis) : child.Size()[axis];
}

Vec2 LinearLayoutGroup::PreferredSize() const {
    const std::vector<UiRect*> children = Children();
    const int main = _axis;
    const int cross = 1 - _axis;
    float along = 0;
    float across = 0;
    for (const UiRect* child : children) {
        along += ChildSize(*child, main);
        across = std::max(across, ChildSize(*child, cross));
    }
    // n children have n - 1 gaps. The check matters because size() is unsigned, so 0 - 1 would
    // wrap to a huge number.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    Vec2 size;
    size[main] = along + (main == 0 ? padding.Horizontal() : padding.Vertical());
    size[cross] = across + (cross == 0 ? padding.Horizontal() : padding.Vertical());
    return size;
}

void LinearLayoutGroup::SetLayout() {
    const UiRect* self = GetComponent<UiRect>();
    if (!self) return;
    const std::vector<UiRect*> children = Children();
    if (children.empty()) return;
    const int main = _axis;
    const int cross = 1 - _axis;
    const Vec2 size = self->Size();
    const Vec2 inner{size.x - padding.Horizontal(), size.y - padding.Vertical()};
    const Vec2 start{padding.left, padding.top};
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;

    const std::size_t n = children.size();
    std::vector<float> sizes(n);
    float used = spacing * static_cast<float>(n - 1);
    for (std::size_t i = 0; i < n; ++i) {
        sizes[i] = ChildSize(*children[i], main);
        used += sizes[i];
    }
    // When the children need more than the group has, nothing shrinks: free is 0 and they run past
    // the far edge.
    const float free = std::max(0.0f, inner[main] - used);
    // With 320 inside, three children of 50 and spacing 10, used is 170, free 150 and share 50, so
    // the slots of 100 start at 0, 110 and 220 from the padding.
    const float share = expandMain ? free / static_cast<float>(n) : 0.0f;
    float total = used + share * static_cast<float>(n);
    // The same children without expansion, centred, start at (320 - 170) * 0.5 = 75.
    float offset = (inner[main] - total) * AlignmentFraction(main);
    if (expandMain) offset = 0;
    float position = start[main] + std::max(0.0f, offset);
    for (std::size_t i = 0; i < n; ++i) {
        UiRect& child = *children[i];
        float slot = sizes[i] + share;
        float childMain = controlMain ? slot : sizes[i];
        // A child whose size is not controlled keeps it and is aligned within its slot: 50 in a
        // slot of 100, centred, moves by 25.
        float inSlot = controlMain ? 0.0f : (slot - childMain) * AlignmentFraction(main);
        float childCross = ChildSize(child, cross);
        if (controlCross && expandCross) childCross = inner[cross];
        // Not clamped, unlike the main axis: a centred child of 140 in 100 gets -20 and overhangs
        // both sides equally.
        const float crossOffset = (inner[cross] - childCross) * AlignmentFraction(cross);
        Vec2 at(0.0f);
        at[main] = position + inSlot;
        at[cross] = start[cross] + crossOffset;
        Vec2 childSize(0.0f);
        childSize[main] = childMain;
        childSize[cross] = childCross;
        Place(child, at, childSize);
        position += slot + spacing;
    }
}

void LinearLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("spacing", spacing);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace bw
