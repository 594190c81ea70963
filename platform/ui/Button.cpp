/*
 * Turns a left click or the "Press" operation into onClick, but only while the button is active,
 * enabled and interactable.
 */
#include "platform/ui/Button.h"

namespace bw {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::Operations(OperationVisitor& v) {
    v("Press", [this] { Press(); });
}

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("onClick", onClick);
}

}  // namespace bw
