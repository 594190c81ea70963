#pragma once
// The fail screen over its reference holder.

#include <memory>

#include "package/core/BaseScreenImpl.h"
#include "package/core/ScreenAds.h"
#include "package/screens/FailScreen.h"
#include "package/screens/FailScreenReferenceHolder.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::FailScreen {

class FailScreenImpl : public BaseScreenImpl, public FailScreen {
  public:
    // The holder must be a scene component (normally FailScreenReferenceHolderMono); the
    // default preset is its ScreenPresetFinal. Without `screenAds` the presets play their
    // advert variants.
    FailScreenImpl(FailScreenReferenceHolder& referenceHolder,
                   std::shared_ptr<ScreenUtils::ScreenAds> screenAds);

    ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() override {
        return BaseScreenImpl::ScreenPresetsChanger();
    }
    void Show() override { BaseScreenImpl::Show(); }
    void Hide() override { BaseScreenImpl::Hide(); }

    bw::SceneObject* DarkBackground() const override;
    bw::SceneObject* ImageLevelFailed() const override;
    bw::SceneObject* ScreenPresetFinal() const override;
    bw::Button* TapToContinueButton() const override;

  private:
    // Throws bw::MissingReferenceError once the holder is gone.
    bw::Ref<FailScreenReferenceHolder> _referenceHolder;
};

}  // namespace Packages::Scripts::Runtime::Screens::FailScreen
