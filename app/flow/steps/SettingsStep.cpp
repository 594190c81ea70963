/*
 * Runs the settings window and carries its switches into the stored properties. The constructor
 * builds the screen and its view setter and subscribes the switches and buttons; OnOpen and Close
 * then show and hide that one screen. The stored sound flag is the shared state: the switch writes
 * it, and both the master gain and the wave icon are set by reading it back. The consent screen
 * runs as a nested visit during which this step stays open.
 */
#include "app/flow/steps/SettingsStep.h"

#include "app/flow/steps/ConsentStep.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/screens/SettingViewSetterImpl.h"
#include "package/screens/SettingsScreenImpl.h"
#include "package/screens/ToggleMono.h"
#include "package/store/ProductsContainer.h"
#include "platform/audio/AudioDevice.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
namespace Settings = Packages::Scripts::Runtime::Screens::SettingsScreen;

void SettingsStep::ApplySoundSwitch() {
    bw::AudioDevice::Active().SetMasterGain(ScreenPropertiesImpl().IsSound() ? 1.0f : 0.0f);
}

SettingsStep::SettingsStep(FlowServices& services, ConsentStep& consent)
    : FlowStep("settings"), _services(services), _consent(consent) {
    auto* holder = services.screens.settings.holder.Get();
    // With no holder _screen stays empty: Due is false and OnOpen finishes at once, so the
    // handlers below may rely on _screen.
    if (!holder) return;
    _screen = std::make_shared<Settings::SettingsScreenImpl>(*holder);
    _view =
        std::make_unique<Settings::SettingViewSetterImpl>(std::make_shared<ScreenPropertiesImpl>(), _screen);
    // Before the switches start, so that they come up in the stored state.
    _view->SetCurrentSettings();
    if (auto* sound = services.screens.settings.toggleSound.Get()) {
        sound->SubscribeChangedToggle([this](bool on) {
            // Stored first, because the two calls after it read the stored value and not the
            // argument.
            ScreenPropertiesImpl().SetIsSound(on);
            ApplySoundSwitch();
            ShowSoundWaves();
            _services.Note(on ? "sound on" : "sound off");
        });
    }
    if (auto* haptic = services.screens.settings.toggleHaptic.Get()) {
        haptic->SubscribeChangedToggle([this](bool on) {
            ScreenPropertiesImpl().SetIsHaptic(on);
            _services.Note(on ? "haptics on" : "haptics off");
        });
    }
    OnClick(_screen->ButtonClose(), [this] { Close(); });
    OnClick(_screen->ButtonRestore(), [this] {
        if (!IsOpen()) return;
        // Restoring puts every owned and equipped product back on: the catalogue applies the
        // equipped ones each time it starts.
        auto* catalogue = _services.catalogue.Get();
        if (!catalogue) {
            _services.Tell("Nothing to restore");
            return;
        }
        catalogue->SetEnabled(false);
        catalogue->SetEnabled(true);
        _services.Note("purchases restored");
        _services.Tell("Purchases restored");
    });
    OnClick(_screen->ButtonGDPR(), [this] {
        if (!IsOpen() || _consent.IsOpen() || !_consent.Exists()) return;
        // Only the screen is hidden here, the step is not finished; the callback brings the screen
        // back when the consent visit ends, provided this step is still open.
        HideScreen(_services.screens.settings.root, *_screen);
        _consent.Open([this] {
            if (IsOpen()) ShowScreen(_services.screens.settings.root, *_screen);
        });
    });
}

// Defined here because the unique_ptr member needs the complete view setter type to delete it.
SettingsStep::~SettingsStep() = default;

void SettingsStep::ShowSoundWaves() const {
    if (bw::SceneObject* waves = _services.screens.settings.soundWaves.Get())
        waves->SetActive(ScreenPropertiesImpl().IsSound());
}

void SettingsStep::OnOpen() {
    if (!_screen) {
        Finish();
        return;
    }
    ShowScreen(_services.screens.settings.root, *_screen);
    ShowSoundWaves();
    _services.Note("settings");
}

void SettingsStep::Close() {
    // While consent is open this visit must last, since consent returns to it.
    if (!IsOpen() || _consent.IsOpen()) return;
    HideScreen(_services.screens.settings.root, *_screen);
    Finish();
}

}  // namespace app
