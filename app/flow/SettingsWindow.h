#pragma once
// The settings window: the sound and haptics switches (stored on every click; the sound
// switch sets the whole game's output), restoring purchases, the consent screen, closing.

#include <functional>
#include <memory>

#include "app/flow/FlowServices.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {
class SettingsScreenImpl;
class SettingViewSetterImpl;
}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen

namespace app {

class SettingsWindow {
  public:
    // `showConsent` opens the consent screen and calls back when it closes.
    SettingsWindow(FlowServices& services, std::function<void(std::function<void()>)> showConsent);
    ~SettingsWindow();

    void Open(std::function<void()> onClose);
    bool IsOpen() const { return _open; }

    // The stored sound switch applied to the audio output.
    static void ApplySoundSwitch();

  private:
    void Close();
    // The loudspeaker icon shows its waves only while the sound is on.
    void ShowSoundWaves() const;

    FlowServices& _services;
    std::function<void(std::function<void()>)> _showConsent;
    std::shared_ptr<Packages::Scripts::Runtime::Screens::SettingsScreen::SettingsScreenImpl> _screen;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::SettingsScreen::SettingViewSetterImpl> _view;
    std::function<void()> _onClose;
    bool _open = false;
};

}  // namespace app
