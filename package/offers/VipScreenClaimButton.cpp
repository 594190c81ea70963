/*
 * Ties a click listener to the time the button is enabled and, on request, triggers the closing
 * animation two levels up.
 */
#include "package/offers/VipScreenClaimButton.h"

#include "platform/animation/AnimationController.h"

namespace Packages::Scripts::Runtime::Offers {

// Hashed once at start-up; SetTrigger is given this number instead of the name.
const int VipScreenClaimButton::VipScreenClose = bw::AnimationController::Hash("VipScreenClose");

void VipScreenClaimButton::OnEnabled() {
    _claimButton = GetComponent<bw::Button>();
    _properties = std::make_unique<GameState::ScreenPropertiesImpl>();
    _listener = _claimButton->onClick.AddListener([this] { BeginVipLevel(); });
}

void VipScreenClaimButton::OnDisabled() {
    // Each enable adds a listener, so each disable has to remove it, or one click would call
    // BeginVipLevel several times. Zero means that no listener is held.
    if (_claimButton && _listener) _claimButton->onClick.RemoveListener(_listener);
    _listener = 0;
}

void VipScreenClaimButton::EnableScreenAnimation() {
    bw::SceneObject* parent = Owner().Parent();
    bw::SceneObject* screen = parent ? parent->Parent() : nullptr;
    // A missing parent, grandparent or controller all end in the same exception below.
    bw::AnimationController* animator = screen ? screen->GetComponent<bw::AnimationController>() : nullptr;
    if (!animator)
        throw bw::MissingReferenceError("The VIP claim button's grandparent has no animation controller");
    animator->SetTrigger(VipScreenClose);
}

void VipScreenClaimButton::Operations(bw::OperationVisitor& v) {
    v("BeginVipLevel", [this] { BeginVipLevel(); });
    v("BeginVipLevelCallback", [this] { BeginVipLevelCallback(); });
    v("EnableScreenAnimation", [this] { EnableScreenAnimation(); });
}

}  // namespace Packages::Scripts::Runtime::Offers
