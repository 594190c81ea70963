#pragma once
// Pointer events as scene events, so scene data can wire them to operations of other
// objects (a drag of a shelf strip starting and ending, a tap on a picture).

#include "platform/core/Behaviour.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/PointerHandlers.h"

namespace bw {

class EventTrigger : public Behaviour,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
    BW_COMPONENT(EventTrigger)
  public:
    SceneEvent<const PointerEventData&> onPointerDown;
    SceneEvent<const PointerEventData&> onPointerUp;
    SceneEvent<const PointerEventData&> onPointerClick;
    SceneEvent<const PointerEventData&> onBeginDrag;
    SceneEvent<const PointerEventData&> onDrag;
    SceneEvent<const PointerEventData&> onEndDrag;

    void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEventData& e) override { onEndDrag.Invoke(e); }

    void Fields(FieldVisitor& v) override {
        v("onPointerDown", onPointerDown);
        v("onPointerUp", onPointerUp);
        v("onPointerClick", onPointerClick);
        v("onBeginDrag", onBeginDrag);
        v("onDrag", onDrag);
        v("onEndDrag", onEndDrag);
    }
};

}  // namespace bw
