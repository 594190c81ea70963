/*
 * Serves the fail screen's elements by asking the reference holder on each call, while showing and
 * hiding are left to the base class. The base is given the holder's final preset at construction.
 */
#include "package/screens/FailScreenImpl.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::FailScreen {

namespace {

bw::Button* ButtonOf(bw::SceneObject* object) {
    return object ? object->GetComponent<bw::Button>() : nullptr;
}

}  // namespace

FailScreenImpl::FailScreenImpl(FailScreenReferenceHolder& referenceHolder,
                               std::shared_ptr<ScreenUtils::ScreenAds> screenAds)
    : BaseScreenImpl(referenceHolder.ScreenPresetFinal(), std::move(screenAds)),
      _referenceHolder(referenceHolder) {
    // Refuses a holder that the Ref cannot refer to, since each getter below goes through it. The
    // base class has already been built from the holder by now.
    if (!_referenceHolder)
        throw std::invalid_argument(
            "The fail screen's reference holder must be a component of a scene object");
}

bw::SceneObject* FailScreenImpl::DarkBackground() const {
    return _referenceHolder->DarkBackground();
}
bw::SceneObject* FailScreenImpl::ImageLevelFailed() const {
    return _referenceHolder->ImageLevelFailed();
}
bw::SceneObject* FailScreenImpl::ScreenPresetFinal() const {
    return _referenceHolder->ScreenPresetFinal();
}
bw::Button* FailScreenImpl::TapToContinueButton() const {
    // The holder supplies only the object; a null one passes through as a null button.
    return ButtonOf(_referenceHolder->TapToContinueButton());
}

}  // namespace Packages::Scripts::Runtime::Screens::FailScreen
