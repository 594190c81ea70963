#pragma once
// Tells layout groups how big a child wants to be, or that it takes no part in the layout.

#include "platform/core/Component.h"

namespace bw {

class UiRect;

class LayoutElement : public Component {
    BW_COMPONENT(LayoutElement)
  public:
    bool ignoreLayout = false;
    // Negative: not set (the element's own size, or its text's, counts).
    float preferredWidth = -1;
    float preferredHeight = -1;

    // The size an element wants along an axis (0 across, 1 up): a layout element's setting,
    // else a layout group's or a text's preferred size, else its current size.
    static float PreferredSize(const UiRect& element, int axis);
    // Whether a layout group above places this element.
    static bool TakesPart(const UiRect& element);

    void Fields(FieldVisitor& v) override {
        v("ignoreLayout", ignoreLayout);
        v("preferredWidth", preferredWidth);
        v("preferredHeight", preferredHeight);
    }
};

}  // namespace bw
