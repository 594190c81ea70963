#pragma once
// The start screen over its reference holder. It has no advert provider, so its presets play
// their advert variants.

#include "package/core/BaseScreenImpl.h"
#include "package/screens/StartScreen.h"
#include "package/screens/StartScreenReferenceHolder.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::StartScreen {

class StartScreenImpl : public BaseScreenImpl, public StartScreen {
  public:
    // The holder must be a scene component (normally StartScreenReferenceHolderMono); the
    // default preset is its ScreenPresetStartScreen.
    explicit StartScreenImpl(StartScreenReferenceHolder& referenceHolder);

    ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() override {
        return BaseScreenImpl::ScreenPresetsChanger();
    }
    void Show() override { BaseScreenImpl::Show(); }
    void Hide() override { BaseScreenImpl::Hide(); }

    bw::SceneObject* DarkBackground() const override;
    bw::SceneObject* StartGuide() const override;
    bw::SceneObject* ScreenPresetStartScreen() const override;
    bw::Button* ButtonStartGame() const override;
    bw::Button* ButtonDailyMissions() const override;
    bw::Button* ButtonVipShop() const override;
    bw::Button* ButtonSettings() const override;

  private:
    // Throws bw::MissingReferenceError once the holder is gone.
    bw::Ref<StartScreenReferenceHolder> _referenceHolder;
};

}  // namespace Packages::Scripts::Runtime::Screens::StartScreen
