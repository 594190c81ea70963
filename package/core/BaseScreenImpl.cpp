/*
 * Builds the preset switcher that a screen works through, registers the default preset with it and
 * forwards Show and Hide to it.
 */
#include "package/core/BaseScreenImpl.h"

#include "package/core/RuntimeUtils.h"
#include "package/core/SampleScreenAdsImpl.h"

namespace Packages::Scripts::Runtime::Screens {

BaseScreenImpl::BaseScreenImpl(bw::SceneObject* defaultScreenPreset,
                               std::shared_ptr<ScreenUtils::ScreenAds> screenAds) {
    // Must precede the move below, which gives the pointer away.
    if (!screenAds) screenAds = std::make_shared<ScreenUtils::SampleScreenAdsImpl>();
    _screenPresetsChanger = std::make_unique<ScreenPreset::ScreenPresetsChangerImpl>(std::move(screenAds));
    _screenPresetsChanger->SetActivePreset(defaultScreenPreset, false, true);
}

void BaseScreenImpl::Show() {
    // Tested on each call, because the preset object can go away after construction.
    if (!_screenPresetsChanger->ActivePresetGo())
        UtilsPackage::RuntimeUtils::LogAndCrash("No active preset set");
    _screenPresetsChanger->ShowActivePreset();
}

void BaseScreenImpl::Hide() {
    _screenPresetsChanger->HideActivePreset();
}

}  // namespace Packages::Scripts::Runtime::Screens
