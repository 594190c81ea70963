#pragma once
// A scroll view: drags move its content rectangle inside the viewport, horizontally and/or
// vertically. Released content keeps gliding (inertia, slowed by `decelerationRate` per
// second) and, past its bounds, springs back (elastic), stops at them (clamped) or goes
// anywhere (unrestricted). Switching the component off stops it; drags then do nothing.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiRect.h"

namespace bw {

class ScrollView : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
    BW_COMPONENT(ScrollView)
  public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<UiRect> content;
    // The visible area; the scroll view's own rectangle when unset.
    Ref<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes to pull overstretched content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // The part of the velocity left after one second.
    float decelerationRate = 0.135f;
    // Raised with the normalised position when the content moved.
    SceneEvent<Vec2> onValueChanged;
    // The drags the scroll view receives, for other listeners.
    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onDrag;
    Event<const PointerEventData&> onEndDrag;

    // Canvas units per second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    // 0 at the left / bottom end of the content, 1 at the right / top end.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The viewport and the content's bounds, in the viewport's space.
    Rectangle ViewBounds();
    Rectangle ContentBounds();

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void OnLateFrame() override;
    void OnDisabled() override;
    void Fields(FieldVisitor& v) override;

    // How far overstretched content follows a drag, for `overStretching` beyond the bounds.
    static float RubberDelta(float overStretching, float viewSize);
    // The spring of the elastic return (critically damped).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

  private:
    UiRect* ViewRect() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedAxis(int axis);

    Rectangle _viewBounds;
    Rectangle _contentBounds;
    Vec2 _velocity{0, 0};
    bool _dragging = false;
    Vec2 _pointerStartLocal{0, 0};
    Vec2 _contentStartPosition{0, 0};
    bool _hasPrevious = false;
    Vec2 _previousPosition{0, 0};
    Rectangle _previousView;
    Rectangle _previousContent;
};

}  // namespace bw
