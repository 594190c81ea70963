#pragma once
// A button: a click on it (press and release without a drag) calls its listeners, but only
// while it is interactable. Listeners are wired in scene data or added by code; they may
// remove themselves or each other during a click (the click that runs finishes as it began).

#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace bw {

class Button : public Selectable, public PointerClickHandler {
    BW_COMPONENT(Button)
  public:
    SceneEvent<> onClick;

    // What a click does; also callable by code (does nothing when not interactable).
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void Operations(OperationVisitor& v) override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace bw
