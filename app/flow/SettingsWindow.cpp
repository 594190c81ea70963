/*
 * Joins the settings screen's toggles and buttons to the stored settings. The constructor does the
 * wiring once; Open and Close then show and hide the screen around one callback. Leaving for the
 * consent screen is not a close: _open and the callback are kept, and the settings come back when
 * consent is done.
 */
#include "app/flow/SettingsWindow.h"

#include "app/flow/GameContext.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/screens/SettingViewSetterImpl.h"
#include "package/screens/SettingsScreenImpl.h"
#include "package/screens/ToggleMono.h"
#include "package/store/ProductsContainer.h"
#include "platform/audio/AudioDevice.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
namespace Settings = Packages::Scripts::Runtime::Screens::SettingsScreen;

void SettingsWindow::ApplySoundSwitch() {
    // The switch works through the gain: 1 for on, 0 for off, read from the stored setting rather
    // than passed in.
    bw::AudioDevice::Active().SetMasterGain(ScreenPropertiesImpl().IsSound() ? 1.0f : 0.0f);
}

SettingsWindow::SettingsWindow(FlowServices& services, std::function<void(std::function<void()>)> showConsent)
    : _services(services), _showConsent(std::move(showConsent)) {
    auto* holder = services.screens.settings.holder.Get();
    // Without a holder there is no screen, no handler is wired, and Open returns at once.
    if (!holder) return;
    _screen = std::make_shared<Settings::SettingsScreenImpl>(*holder);
    _view =
        std::make_unique<Settings::SettingViewSetterImpl>(std::make_shared<ScreenPropertiesImpl>(), _screen);
    // Comes before the handlers below are subscribed, so showing the stored values does not reach
    // them as a click.
    _view->SetCurrentSettings();
    if (auto* sound = services.screens.settings.toggleSound.Get()) {
        sound->SubscribeChangedToggle([this](bool on) {
            // Stored first, because the next two calls read the sound setting back.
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
        // Restoring puts every owned and equipped product back on: the catalogue applies the
        // equipped ones each time it starts.
        if (auto* catalogue = _services.catalogue.Get()) {
            catalogue->SetEnabled(false);
            catalogue->SetEnabled(true);
        }
        _services.Note("purchases restored");
    });
    OnClick(_screen->ButtonGDPR(), [this] {
        auto screen = _screen;
        HideScreen(_services.screens.settings.root, *screen);
        // _open is still true here, so the screen is shown directly; Open would refuse.
        _showConsent([this] { ShowScreen(_services.screens.settings.root, *_screen); });
    });
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::ShowSoundWaves() const {
    if (bw::SceneObject* waves = _services.screens.settings.soundWaves.Get())
        waves->SetActive(ScreenPropertiesImpl().IsSound());
}

void SettingsWindow::Open(std::function<void()> onClose) {
    if (!_screen || _open) return;
    _open = true;
    _onClose = std::move(onClose);
    ShowScreen(_services.screens.settings.root, *_screen);
    ShowSoundWaves();
    _services.Note("settings");
}

void SettingsWindow::Close() {
    if (!_open) return;
    // Cleared before the callback, so that the callback may open the window again.
    _open = false;
    HideScreen(_services.screens.settings.root, *_screen);
    if (auto done = std::move(_onClose)) done();
}

}  // namespace app
