#pragma once
// The settings window: the sound and haptics switches (stored on every click; the sound switch
// silences every sound of the game), restoring purchases, the consent screen (a visit inside
// this one), closing.

#include <memory>

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {
class SettingsScreenImpl;
class SettingViewSetterImpl;
}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen

namespace app {

class ConsentStep;

class SettingsStep final : public FlowStep {
  public:
    SettingsStep(FlowServices& services, ConsentStep& consent);
    ~SettingsStep() override;

    bool Due() const override { return static_cast<bool>(_screen); }

    // The stored sound switch applied to the audio output.
    static void ApplySoundSwitch();

  private:
    void OnOpen() override;
    void Close();
    // The loudspeaker icon shows its waves only while the sound is on.
    void ShowSoundWaves() const;

    FlowServices& _services;
    ConsentStep& _consent;
    std::shared_ptr<Packages::Scripts::Runtime::Screens::SettingsScreen::SettingsScreenImpl> _screen;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::SettingsScreen::SettingViewSetterImpl> _view;
};

}  // namespace app
