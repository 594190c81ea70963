/*
 * Turns presses and drags on a bar into a value within a range, and the value back into anchors
 * for the fill and the handle. A pointer position becomes a 0 to 1 share of the bar in UpdateDrag,
 * then goes through Clamp and Set, which stores the value, moves the visuals and raises the event.
 * OnPointerDown leaves the grab distance in _offset for the drags that follow.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace bw {

float Slider::Clamp(float value) const {
    // The bounds are sorted first because std::clamp needs lo <= hi, and minValue may be the
    // larger one.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamp(value);
    // An unchanged value ends here without an event, so a listener that sets the same value again
    // does not loop.
    if (next == _value) return;
    _value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(next);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    if (std::abs(maxValue - minValue) < 1e-9f) return 0;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = Axis();
    if (UiRect* fill = fillRect.Get()) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        Image* image = fill->Owner().GetComponent<Image>();
        // A filled image shows the share itself, so its anchors span the whole bar. Otherwise one
        // anchor edge moves: a share of 0.25 on a reversed bar puts the minimum at 0.75.
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = t;
        } else if (Reversed()) {
            min[axis] = 1.0f - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (UiRect* handle = handleRect.Get()) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        min[axis] = max[axis] = Reversed() ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    UiRect* area = nullptr;
    if (UiRect* handle = handleRect.Get()) area = handle->ParentRect();
    if (!area) {
        if (UiRect* fill = fillRect.Get()) area = fill->ParentRect();
    }
    if (!area) return;
    Vec2 local;
    if (!area->ScreenPointToLocal(e.position, local)) return;
    const Rectangle r = area->Rect();
    const int axis = Axis();
    const float size = r.Size()[axis];
    if (size <= 0) return;
    // On a bar 200 long starting at 0, a pointer at 60 with a grab offset of 10 gives 50 / 200 =
    // 0.25.
    float t = std::clamp((local[axis] - _offset - r.Min()[axis]) / size, 0.0f, 1.0f);
    if (Reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != PointerButton::Left) return;
    _offset = 0;
    // Grabbing the handle keeps it under the finger instead of jumping to it.
    if (UiRect* handle = handleRect.Get(); handle && handle->ContainsScreenPoint(e.position)) {
        Vec2 local;
        if (handle->ScreenPointToLocal(e.position, local))
            _offset = (local - handle->Rect().Center())[Axis()];
        // Grabbing leaves the value as it is; the drags that follow change it.
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != PointerButton::Left) return;
    UpdateDrag(e);
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // Fields hands out _value directly, past Clamp, so it is brought into range here, without an
    // event.
    _value = Clamp(_value);
    UpdateVisuals();
}

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("fillRect", fillRect);
    v("handleRect", handleRect);
    v("direction", direction);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("wholeNumbers", wholeNumbers);
    v("value", _value);
    v("onValueChanged", onValueChanged);
}

}  // namespace bw
