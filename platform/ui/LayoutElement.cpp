/*
 * Works out a child's wanted size, and whether it is laid out at all, from the component pointers
 * in its UiRect's Parts().
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bw {

float LayoutElement::PreferredSize(const UiRect& element, int axis) {
    const UiParts& parts = element.Parts();
    if (const LayoutElement* setting = parts.element; setting && setting->Enabled()) {
        const float value = axis == 0 ? setting->preferredWidth : setting->preferredHeight;
        // Zero counts as set. Each axis is decided alone, so the width may come from here and the
        // height from the text.
        if (value >= 0) return value;
    }
    if (const LayoutGroup* group = parts.layout; group && group->Enabled())
        return group->PreferredSize()[axis];
    if (const Text* text = parts.text; text && text->Enabled()) {
        return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    }
    return element.Size()[axis];
}

bool LayoutElement::TakesPart(const UiRect& element) {
    if (!element.Owner().ActiveSelf()) return false;
    const LayoutElement* setting = element.Parts().element;
    // A disabled setting has no say: its ignoreLayout is passed over.
    return !(setting && setting->Enabled() && setting->ignoreLayout);
}

}  // namespace bw
