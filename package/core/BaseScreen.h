#pragma once
// A screen of the package: shown and hidden through its layout presets.

namespace Packages::Scripts::Runtime::ScreenPreset {
class ScreenPresetsChangerImpl;
}

namespace Packages::Scripts::Runtime::Screens {

class BaseScreen {
  public:
    virtual ~BaseScreen() = default;

    // The screen's preset switcher, through which it changes layout.
    virtual ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens
