#pragma once
// The base of every screen class: owns the preset switcher, registers the default preset at
// construction without showing it, and shows or hides the active preset.

#include <memory>

#include "package/core/BaseScreen.h"
#include "package/core/ScreenAds.h"
#include "package/core/ScreenPresetsChangerImpl.h"

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens {

class BaseScreenImpl : public BaseScreen {
  public:
    // Without an advert provider the screen uses the package's sample one, which always has
    // an advert ready.
    explicit BaseScreenImpl(bw::SceneObject* defaultScreenPreset,
                            std::shared_ptr<ScreenUtils::ScreenAds> screenAds = nullptr);
    BaseScreenImpl(const BaseScreenImpl&) = delete;
    BaseScreenImpl& operator=(const BaseScreenImpl&) = delete;

    ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() override { return *_screenPresetsChanger; }
    // Fatal configuration error "No active preset set" when the active preset object is
    // missing or gone.
    void Show() override;
    void Hide() override;

  private:
    std::unique_ptr<ScreenPreset::ScreenPresetsChangerImpl> _screenPresetsChanger;
};

}  // namespace Packages::Scripts::Runtime::Screens
