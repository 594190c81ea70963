#pragma once
// The pointer events a component can receive: implement the interface of each event wanted.
// An event goes to the object under the pointer, or to its nearest ancestor with an active,
// enabled component that handles it; every such component on that object receives it.
//
//     class SwipeSurface : public bw::Behaviour, public bw::PointerDownHandler,
//                          public bw::DragHandler {
//         BW_COMPONENT(SwipeSurface)
//         void OnPointerDown(bw::PointerEventData& e) override { ... }
//         void OnDrag(bw::PointerEventData& e) override { Turn(e.delta.x); }
//     };

#include "platform/ui/PointerEventData.h"

namespace bw {

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    // Sent to the object that received the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    // A press and release on the same object without a drag in between.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class InitializePotentialDragHandler {
  public:
    virtual ~InitializePotentialDragHandler() = default;
    // At the press, on the object that would be dragged.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    // When the pointer has moved past the drag threshold since the press.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The kinds of pointer event, for delivering one by kind.
enum class PointerEventKind {
    PointerDown,
    PointerUp,
    PointerClick,
    PointerEnter,
    PointerExit,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag
};

}  // namespace bw
