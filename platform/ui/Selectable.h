#pragma once
// Base of the controls a player presses (buttons, sliders): whether it reacts at all
// (`interactable`, also switched off by a canvas group above), and the colour tint of its
// target graphic in the normal, highlighted, pressed and disabled states.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace bw {

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
  public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic tinted; the graphic on the same object when unset.
    Ref<Graphic> targetGraphic;

    // Interactable and not inside a canvas group that locks it.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPressed() const { return _pointerDown && _pointerInside; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void Fields(FieldVisitor& v) override;

  protected:
    // Applies the tint of the current state (at once when `instant`).
    void UpdateTint(bool instant);
    Graphic* Target() const;

  private:
    Color TargetTint(State state) const;

    bool _pointerDown = false;
    bool _pointerInside = false;
    Color _fadeFrom{1, 1, 1, 1};
    Color _fadeTo{1, 1, 1, 1};
    float _fadeTime = 0;
    bool _hasTint = false;
};

}  // namespace bw
