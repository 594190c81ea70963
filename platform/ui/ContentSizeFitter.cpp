/*
 * Applies the preferred size of the content to each axis set to PreferredSize, width before
 * height, and leaves the other axes as they are.
 */
#include "platform/ui/ContentSizeFitter.h"
#include "platform/core/SceneObject.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiRect.h"

namespace bw {

void ContentSizeFitter::Fit() {
    UiRect* rect = GetComponent<UiRect>();
    if (!rect) return;
    if (horizontalFit == FitMode::PreferredSize) {
        rect->SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, LayoutElement::PreferredSize(*rect, 0));
    }
    if (verticalFit == FitMode::PreferredSize) {
        rect->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, LayoutElement::PreferredSize(*rect, 1));
    }
}

}  // namespace bw
