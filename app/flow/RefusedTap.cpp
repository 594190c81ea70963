/*
 * Keeps one click listener on a button's object, running the latest callback when the button is
 * not interactable.
 */
#include "app/flow/RefusedTap.h"

#include "platform/core/SceneObject.h"

namespace app {

RefusedTap& RefusedTap::On(bw::Button& button, std::function<void()> onRefused) {
    RefusedTap* tap = button.Owner().GetComponent<RefusedTap>();
    if (!tap) tap = &button.Owner().AddComponent<RefusedTap>();
    tap->_button = button;
    tap->_onRefused = std::move(onRefused);
    return *tap;
}

void RefusedTap::OnPointerClick(bw::PointerEventData& /*eventData*/) {
    bw::Button* button = _button.Get();
    // An empty callback has to stop here, since calling an empty std::function throws.
    if (!button || button->interactable || !_onRefused) return;
    _onRefused();
}

}  // namespace app
