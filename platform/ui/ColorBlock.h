#pragma once
// The colours a button or slider tints its graphic with in each state.

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace bw {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Multiplies every colour (a brightness boost above 1).
    float colorMultiplier = 1.0f;
    // Seconds of a cross-fade between two states (unscaled time); 0 switches at once.
    float fadeDuration = 0.1f;

    void Fields(FieldVisitor& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
        v("fadeDuration", fadeDuration);
    }
};

}  // namespace bw
