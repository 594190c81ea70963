/*
 * Gathers the children a layout places, and turns positions counted down from the group's top-left
 * corner into anchored rectangles.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiRect.h"

namespace bw {

std::vector<UiRect*> LayoutGroup::Children() const {
    std::vector<UiRect*> children;
    const SceneNode& node = Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        UiRect* child = node.Child(i).Owner().GetComponent<UiRect>();
        if (child && LayoutElement::TakesPart(*child)) children.push_back(child);
    }
    return children;
}

void LayoutGroup::Place(UiRect& child, Vec2 position, Vec2 size) const {
    const Vec2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // Locates the child's pivot, y up: position (10, 20), size (100, 40) and pivot (0.5, 0.5) give
    // (60, -40).
    child.SetAnchoredPosition({position.x + size.x * pivot.x, -position.y - size.y * (1.0f - pivot.y)});
}

float LayoutGroup::AlignmentFraction(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // Alignment values run row by row, three to a row: 5 is column 2, row 1.
    const int index = axis == 0 ? a % 3 : a / 3;
    return static_cast<float>(index) * 0.5f;
}

}  // namespace bw
