#pragma once
// The full-screen input surface: it republishes the pointer events it receives, raises the
// race start on the first touch, and carries two signals the scene can trigger (release bots
// one by one, change the fart effect).

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace Runtime {

class SwipeControl : public bw::Behaviour,
                     public bw::PointerDownHandler,
                     public bw::PointerUpHandler,
                     public bw::DragHandler,
                     public bw::BeginDragHandler,
                     public bw::PointerClickHandler {
    BW_COMPONENT(SwipeControl)
  public:
    static bw::Ref<SwipeControl> Init;

    // Events of the `EventDataDelegate` kind carry the pointer event record.
    bw::Event<const bw::PointerEventData&> OnPointerDownEvent;
    // The race start: every handler subscribed before a pointer-down runs once at it.
    bw::Event<> GameStart;
    bw::Event<> BootMove;
    bw::Event<> ChangeParticles;
    bw::Event<const bw::PointerEventData&> OnPointerUpEvent;
    bw::Event<const bw::PointerEventData&> OnDragEvent;
    bw::Event<const bw::PointerEventData&> OnBeginDragEvent;

    void OnPointerDown(bw::PointerEventData& eventData) override;
    void OnPointerUp(bw::PointerEventData& eventData) override;
    void OnDrag(bw::PointerEventData& eventData) override;
    void OnBeginDrag(bw::PointerEventData& eventData) override;
    // A click does nothing; the surface takes it so that nothing behind it does either.
    void OnPointerClick(bw::PointerEventData&) override {}

    // Releases the next bots of the staged start.
    void StartBootMove();
    // Switches every character to its next fart effect.
    void ChangeParticle();

    void Operations(bw::OperationVisitor& v) override;
    void OnCreated() override { Init = this; }
};

}  // namespace Runtime
