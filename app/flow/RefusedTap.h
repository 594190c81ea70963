#pragma once
// Says why a button did nothing: a tap on a button that is switched off (not interactable)
// runs `onRefused`, so that the player is told ("Not enough diamonds") instead of being left
// to tap again. Taps on the button while it works are the button's own.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"

namespace app {

class RefusedTap : public bw::Behaviour, public bw::PointerClickHandler {
    BW_COMPONENT(RefusedTap)
  public:
    // Adds the check to `button` (replacing what an earlier one said).
    static RefusedTap& On(bw::Button& button, std::function<void()> onRefused);

    void OnPointerClick(bw::PointerEventData& eventData) override;

  private:
    bw::Ref<bw::Button> _button;
    std::function<void()> _onRefused;
};

}  // namespace app
