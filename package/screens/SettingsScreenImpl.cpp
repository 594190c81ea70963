/*
 * Answers each request for a screen element by asking the reference holder at that moment, so a
 * changed or destroyed element shows up at the next call. Plain objects are passed on as they are,
 * while the buttons go through ButtonOf to become components.
 */
#include "package/screens/SettingsScreenImpl.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

namespace {

// Folds a missing object and a missing button into one nullptr result, so callers need a single
// test.
bw::Button* ButtonOf(bw::SceneObject* object) {
    return object ? object->GetComponent<bw::Button>() : nullptr;
}

}  // namespace

// Base classes are initialised before members, so the preset is read through the parameter;
// _referenceHolder does not exist yet at that point.
SettingsScreenImpl::SettingsScreenImpl(SettingsScreenReferenceHolder& referenceHolder)
    : BaseScreenImpl(referenceHolder.ScreenPresetSettings()), _referenceHolder(referenceHolder) {
    // The Ref is empty when the holder is no scene component. ScreenPresetSettings has already
    // been called on the holder by then.
    if (!_referenceHolder)
        throw std::invalid_argument(
            "The settings screen's reference holder must be a component of a scene object");
}

// The arrow throws once the holder is gone, so a null result means a missing element, not a
// missing holder.
bw::SceneObject* SettingsScreenImpl::DarkBackground() const {
    return _referenceHolder->DarkBackground();
}
bw::SceneObject* SettingsScreenImpl::PanelSettingsWindow() const {
    return _referenceHolder->PanelSettingsWindow();
}
bw::SceneObject* SettingsScreenImpl::TextSettings() const {
    return _referenceHolder->TextSettings();
}
bw::SceneObject* SettingsScreenImpl::ImageSound() const {
    return _referenceHolder->ImageSound();
}
bw::SceneObject* SettingsScreenImpl::TextSound() const {
    return _referenceHolder->TextSound();
}
bw::SceneObject* SettingsScreenImpl::ImageHaptic() const {
    return _referenceHolder->ImageHaptic();
}
bw::SceneObject* SettingsScreenImpl::TextHaptic() const {
    return _referenceHolder->TextHaptic();
}
bw::SceneObject* SettingsScreenImpl::ToggleSound() const {
    return _referenceHolder->ToggleSound();
}
bw::SceneObject* SettingsScreenImpl::ToggleHaptic() const {
    return _referenceHolder->ToggleHaptic();
}
// The holder's method of the same name returns the object; this one returns the button component
// on it.
bw::Button* SettingsScreenImpl::ButtonRestore() const {
    return ButtonOf(_referenceHolder->ButtonRestore());
}
bw::Button* SettingsScreenImpl::ButtonGDPR() const {
    return ButtonOf(_referenceHolder->ButtonGDPR());
}
bw::Button* SettingsScreenImpl::ButtonClose() const {
    return ButtonOf(_referenceHolder->ButtonClose());
}
bw::SceneObject* SettingsScreenImpl::ScreenPresetSettings() const {
    return _referenceHolder->ScreenPresetSettings();
}

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
