#pragma once
// A bar with a value between `minValue` and `maxValue`: the fill rectangle grows with it and
// the handle moves along; pressing or dragging on the bar sets it when interactable.

#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRect.h"

namespace bw {

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
    BW_COMPONENT(Slider)
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    // Stretched from the start of the bar to the value (or filled, when it has a filled image).
    Ref<UiRect> fillRect;
    // Placed at the value.
    Ref<UiRect> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Raised when the value changes through SetValue or the pointer.
    SceneEvent<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    // Moves the fill and the handle to the value.
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnEnabled() override;
    void Fields(FieldVisitor& v) override;

  private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateDrag(const PointerEventData& e);
    int Axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float _value = 0;
    float _offset = 0;
};

}  // namespace bw
