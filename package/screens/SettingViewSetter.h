#pragma once
// Puts the stored settings onto the settings screen's switches.

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

class SettingViewSetter {
  public:
    virtual ~SettingViewSetter() = default;

    virtual void SetCurrentSettings() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
