#pragma once
// The consent screen over its reference holder.

#include "package/core/BaseScreenImpl.h"
#include "package/screens/GDPRScreen.h"
#include "package/screens/GDPRScreenReferenceHolder.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {

class GDPRScreenImpl : public BaseScreenImpl, public GDPRScreen {
  public:
    // The holder must be a scene component (normally GDPRScreenReferenceHolderMono); the
    // default preset is its ScreenPresetGDPR. No advert provider: the presets play their
    // advert variants. Throws std::invalid_argument when the holder is no scene component.
    explicit GDPRScreenImpl(GDPRScreenReferenceHolder& referenceHolder);

    ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() override {
        return BaseScreenImpl::ScreenPresetsChanger();
    }
    void Show() override { BaseScreenImpl::Show(); }
    void Hide() override { BaseScreenImpl::Hide(); }

    bw::SceneObject* DarkBackground() const override;
    bw::SceneObject* PanelGDPRWindow() const override;
    bw::SceneObject* TextHead() const override;
    bw::SceneObject* TextBody() const override;
    bw::Button* ButtonPlay() const override;
    bw::SceneObject* ScreenPresetGDPR() const override;

  private:
    // Throws bw::MissingReferenceError once the holder is gone.
    bw::Ref<GDPRScreenReferenceHolder> _referenceHolder;
};

}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen
