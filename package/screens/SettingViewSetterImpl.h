#pragma once
// Sets the haptics switch to the stored IsHaptic and then the sound switch to the stored
// IsSound. Only the switches' states change; their handles and pictures follow at the next
// slide, so this is called before the switches start.

#include <memory>

#include "package/core/ScreenProperties.h"
#include "package/screens/SettingViewSetter.h"
#include "package/screens/SettingsScreen.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

class SettingViewSetterImpl final : public SettingViewSetter {
  public:
    // Throws std::invalid_argument when either is missing.
    SettingViewSetterImpl(std::shared_ptr<GameState::ScreenProperties> screenProperties,
                          std::shared_ptr<SettingsScreen> settingsScreen);

    // Throws bw::MissingReferenceError when ToggleHaptic or ToggleSound is missing or carries
    // no Toggle.
    void SetCurrentSettings() override;

  private:
    std::shared_ptr<GameState::ScreenProperties> _screenProperties;
    std::shared_ptr<SettingsScreen> _settingsScreen;
};

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
