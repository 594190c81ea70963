/*
 * Copies two stored booleans from the player state to the switches on the settings screen's
 * objects. The switches are looked up anew on every call through ToggleOn, and a failed lookup
 * throws instead of skipping the switch.
 */
#include "package/screens/SettingViewSetterImpl.h"

#include <stdexcept>
#include <string>

#include "package/screens/Toggle.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

namespace {

Toggle& ToggleOn(bw::SceneObject* object, const char* property) {
    // A null object and an object without a Toggle both end as null here; the message below tells
    // them apart by testing object again.
    Toggle* toggle = object ? object->GetComponent<Toggle>() : nullptr;
    if (!toggle)
        throw bw::MissingReferenceError(std::string("The settings screen's ") + property +
                                        (object ? " carries no switch" : " is not set"));
    return *toggle;
}

}  // namespace

SettingViewSetterImpl::SettingViewSetterImpl(std::shared_ptr<GameState::ScreenProperties> screenProperties,
                                             std::shared_ptr<SettingsScreen> settingsScreen)
    : _screenProperties(std::move(screenProperties)), _settingsScreen(std::move(settingsScreen)) {
    // Tests the members, since the parameters were already emptied by the moves above.
    if (!_screenProperties) throw std::invalid_argument("The setting view setter needs the player state");
    if (!_settingsScreen) throw std::invalid_argument("The setting view setter needs the settings screen");
}

void SettingViewSetterImpl::SetCurrentSettings() {
    // If this lookup throws, the sound switch stays untouched; if only the sound lookup fails,
    // haptics has already been set.
    ToggleOn(_settingsScreen->ToggleHaptic(), "ToggleHaptic").SetActiveState(_screenProperties->IsHaptic());
    ToggleOn(_settingsScreen->ToggleSound(), "ToggleSound").SetActiveState(_screenProperties->IsSound());
}

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
