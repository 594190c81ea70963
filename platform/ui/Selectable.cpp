/*
 * Derives a state from the pointer flags and the interactable checks, and drives the target
 * graphic's tint towards that state's colour. Pointer events change the flags and call UpdateTint,
 * which picks the goal and starts a fade; OnLateFrame advances it. Because the state is worked out
 * afresh on each call, a lock from a canvas group needs no notification.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace bw {
namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(Owner()).interactable;
}

// The order is the priority: a locked control shows as disabled even while held. A press dragged
// off the control shows as normal, and as pressed again if the pointer returns before release.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    // A destroyed target does not fall back to the graphic on the same object; an unset one does.
    if (targetGraphic.WasDestroyed()) return nullptr;
    return GetComponent<Graphic>();
}

Color Selectable::TargetTint(State state) const {
    Color c = colors.normalColor;
    switch (state) {
        case State::Normal:
            c = colors.normalColor;
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::UpdateTint(bool instant) {
    Graphic* target = Target();
    if (!target) return;
    if (transition != Transition::ColorTint) {
        target->SetTint(Color::White());
        return;
    }
    const Color goal = TargetTint(CurrentState());
    if (!_hasTint || instant || colors.fadeDuration <= 0) {
        _hasTint = true;
        _fadeFrom = _fadeTo = goal;
        // A full fade time marks the fade as finished, so OnLateFrame holds the goal colour.
        _fadeTime = std::max(0.0f, colors.fadeDuration);
        target->SetTint(goal);
        return;
    }
    if (!(goal == _fadeTo)) {
        // Starts from the tint shown now, so a change of state in mid-fade causes no jump.
        _fadeFrom = target->Tint();
        _fadeTo = goal;
        _fadeTime = 0;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    _pointerDown = true;
    UpdateTint(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    _pointerDown = false;
    UpdateTint(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    UpdateTint(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    UpdateTint(false);
}

void Selectable::OnEnabled() {
    _hasTint = false;
    UpdateTint(true);
}

// Clears the flags so that an interrupted press doesn't show again after enabling, and leaves the
// graphic untinted.
void Selectable::OnDisabled() {
    _pointerDown = false;
    _pointerInside = false;
    if (Graphic* target = Target()) target->SetTint(Color::White());
    _hasTint = false;
}

void Selectable::OnLateFrame() {
    // Also notices `interactable` switched by code since the last frame.
    UpdateTint(false);
    Graphic* target = Target();
    if (!target || transition != Transition::ColorTint) return;
    // Holds only for a positive duration, since _fadeTime is not negative, so the division is
    // defined. At 0.05 s of a 0.1 s fade, t is 0.5.
    if (_fadeTime < colors.fadeDuration) {
        _fadeTime += Time::UnscaledDeltaTime();
        const float t = std::clamp(_fadeTime / colors.fadeDuration, 0.0f, 1.0f);
        target->SetTint(Mix(_fadeFrom, _fadeTo, t));
    } else {
        target->SetTint(_fadeTo);
    }
}

void Selectable::Fields(FieldVisitor& v) {
    v("interactable", interactable);
    v("transition", transition);
    v("colors", colors);
    v("targetGraphic", targetGraphic);
}

}  // namespace bw
