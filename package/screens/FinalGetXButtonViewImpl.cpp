/*
 * Finds the button's text once at construction and rebuilds its whole string from the saved
 * caption on each multiplier change.
 */
#include "package/screens/FinalGetXButtonViewImpl.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

FinalGetXButtonViewImpl::FinalGetXButtonViewImpl(bw::Button* buttonGetX) {
    if (!buttonGetX) throw std::invalid_argument("The final screen's ButtonGetX has no button");
    _textGetXButton = buttonGetX->Owner().GetComponentInChildren<bw::Text>(true);
    if (!_textGetXButton)
        throw std::invalid_argument("The final screen's ButtonGetX has no text element for its caption");
    // Saved before any suffix is written, so a later call replaces " x2" with " x3" instead of
    // producing " x2 x3".
    _translate = _textGetXButton->text;
}

void FinalGetXButtonViewImpl::SetMultiplier(int multiplier) {
    if (bw::Text* text = _textGetXButton.Get()) text->text = _translate + " x" + std::to_string(multiplier);
}

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
