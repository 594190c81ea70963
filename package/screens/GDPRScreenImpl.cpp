/*
 * Passes the holder's preset to the base screen at construction and answers each later element
 * request by asking the holder again.
 */
#include "package/screens/GDPRScreenImpl.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {

// The preset comes from the parameter because `_referenceHolder` is not yet initialized when the
// base is built; the check can only follow in the body.
GDPRScreenImpl::GDPRScreenImpl(GDPRScreenReferenceHolder& referenceHolder)
    : BaseScreenImpl(referenceHolder.ScreenPresetGDPR()), _referenceHolder(referenceHolder) {
    if (!_referenceHolder)
        throw std::invalid_argument(
            "The consent screen's reference holder must be a component of a scene object");
}

bw::SceneObject* GDPRScreenImpl::DarkBackground() const {
    return _referenceHolder->DarkBackground();
}
bw::SceneObject* GDPRScreenImpl::PanelGDPRWindow() const {
    return _referenceHolder->PanelGDPRWindow();
}
bw::SceneObject* GDPRScreenImpl::TextHead() const {
    return _referenceHolder->TextHead();
}
bw::SceneObject* GDPRScreenImpl::TextBody() const {
    return _referenceHolder->TextBody();
}
bw::Button* GDPRScreenImpl::ButtonPlay() const {
    bw::SceneObject* object = _referenceHolder->ButtonPlay();
    // The holder may return nullptr for an empty reference, so the object is tested before its
    // component is looked up.
    return object ? object->GetComponent<bw::Button>() : nullptr;
}
bw::SceneObject* GDPRScreenImpl::ScreenPresetGDPR() const {
    return _referenceHolder->ScreenPresetGDPR();
}

}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen
