/*
 * Switches the pause screen's two layouts on and off and hands out the elements of the reference
 * holder. The presets are captured as Refs in the constructor, so the switching methods do not go
 * through the holder, while the element getters ask it on each call. Showing one layout leaves the
 * other as it was; Hide is the method that touches both.
 */
#include "package/screens/PauseScreenImpl.h"

#include <stdexcept>

#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::PauseScreen {

namespace {

bw::Button* ButtonOf(bw::SceneObject* object) {
    return object ? object->GetComponent<bw::Button>() : nullptr;
}

// Does nothing when the reference is empty or its object is gone, so a missing layout does not
// keep Hide from switching the other.
void SwitchObject(const bw::Ref<bw::SceneObject>& object, bool active) {
    if (bw::SceneObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

// The initializers use the parameter directly, because the base is built before _referenceHolder
// and the body's check runs last.
PauseScreenImpl::PauseScreenImpl(PauseScreenReferenceHolder& referenceHolder)
    : BaseScreenImpl(referenceHolder.ScreenPresetPause()),
      _referenceHolder(referenceHolder),
      _presetPause(referenceHolder.ScreenPresetPause()),
      _presetRestart(referenceHolder.ScreenPresetRestart()) {
    if (!_referenceHolder)
        throw std::invalid_argument(
            "The pause screen's reference holder must be a component of a scene object");
}

void PauseScreenImpl::ShowPauseScreen() {
    SwitchObject(_presetPause, true);
}

void PauseScreenImpl::ShowRestartScreen() {
    SwitchObject(_presetRestart, true);
}

void PauseScreenImpl::Hide() {
    SwitchObject(_presetRestart, false);
    SwitchObject(_presetPause, false);
}

bw::SceneObject* PauseScreenImpl::DarkBackground() const {
    return _referenceHolder->DarkBackground();
}
bw::SceneObject* PauseScreenImpl::TextPause() const {
    return _referenceHolder->TextPause();
}
bw::SceneObject* PauseScreenImpl::TextWantToExit() const {
    return _referenceHolder->TextWantToExit();
}
bw::SceneObject* PauseScreenImpl::TextRestart() const {
    return _referenceHolder->TextRestart();
}
bw::Button* PauseScreenImpl::ButtonRestart() const {
    return ButtonOf(_referenceHolder->ButtonRestart());
}
bw::Button* PauseScreenImpl::ButtonContinue() const {
    return ButtonOf(_referenceHolder->ButtonContinue());
}
bw::Button* PauseScreenImpl::ButtonContinueNo() const {
    return ButtonOf(_referenceHolder->ButtonContinueNo());
}
bw::Button* PauseScreenImpl::ButtonContinueYes() const {
    return ButtonOf(_referenceHolder->ButtonContinueYes());
}
// Asks the holder, not _presetPause, so a reference changed after construction shows up here but
// not in ShowPauseScreen.
bw::SceneObject* PauseScreenImpl::ScreenPresetPause() const {
    return _referenceHolder->ScreenPresetPause();
}
bw::SceneObject* PauseScreenImpl::ScreenPresetRestart() const {
    return _referenceHolder->ScreenPresetRestart();
}

}  // namespace Packages::Scripts::Runtime::Screens::PauseScreen
