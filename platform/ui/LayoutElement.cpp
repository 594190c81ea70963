#include "platform/ui/LayoutElement.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bw {

float LayoutElement::PreferredSize(const UiRect& element, int axis) {
    const SceneObject& object = element.Owner();
    if (const auto* setting = object.GetComponent<LayoutElement>(); setting && setting->Enabled()) {
        const float value = axis == 0 ? setting->preferredWidth : setting->preferredHeight;
        if (value >= 0) return value;
    }
    if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        return group->PreferredSize()[axis];
    }
    if (const auto* text = object.GetComponent<Text>(); text && text->Enabled()) {
        return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    }
    return element.Size()[axis];
}

bool LayoutElement::TakesPart(const UiRect& element) {
    const SceneObject& object = element.Owner();
    if (!object.ActiveSelf()) return false;
    const auto* setting = object.GetComponent<LayoutElement>();
    return !(setting && setting->Enabled() && setting->ignoreLayout);
}

}  // namespace bw
