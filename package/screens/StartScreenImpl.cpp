/*
 * Serves the start screen's elements by forwarding to the reference holder on each call, with a
 * component lookup added for the buttons. No element is cached, so callers see the scene as it
 * stands when they ask.
 */
#include "package/screens/StartScreenImpl.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::StartScreen {

namespace {

// Tests the object before the lookup, so an unset reference gives nullptr and not a call through a
// null pointer.
bw::Button* ButtonOf(bw::SceneObject* object) {
    return object ? object->GetComponent<bw::Button>() : nullptr;
}

}  // namespace

// The preset comes from the parameter because the base is initialised before _referenceHolder.
StartScreenImpl::StartScreenImpl(StartScreenReferenceHolder& referenceHolder)
    : BaseScreenImpl(referenceHolder.ScreenPresetStartScreen()), _referenceHolder(referenceHolder) {
    // An empty Ref is refused here, at construction, and not at the first getter call.
    if (!_referenceHolder)
        throw std::invalid_argument(
            "The start screen's reference holder must be a component of a scene object");
}

bw::SceneObject* StartScreenImpl::DarkBackground() const {
    return _referenceHolder->DarkBackground();
}
bw::SceneObject* StartScreenImpl::StartGuide() const {
    return _referenceHolder->StartGuide();
}
bw::SceneObject* StartScreenImpl::ScreenPresetStartScreen() const {
    return _referenceHolder->ScreenPresetStartScreen();
}
// A holder that is gone throws at the arrow, whereas a missing object or button gives nullptr.
bw::Button* StartScreenImpl::ButtonStartGame() const {
    return ButtonOf(_referenceHolder->ButtonStartGame());
}
bw::Button* StartScreenImpl::ButtonDailyMissions() const {
    return ButtonOf(_referenceHolder->ButtonDailyMissions());
}
bw::Button* StartScreenImpl::ButtonVipShop() const {
    return ButtonOf(_referenceHolder->ButtonVipShop());
}
bw::Button* StartScreenImpl::ButtonSettings() const {
    return ButtonOf(_referenceHolder->ButtonSettings());
}

}  // namespace Packages::Scripts::Runtime::Screens::StartScreen
