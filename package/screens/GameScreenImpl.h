#pragma once
// The game screen over its reference holder.

#include <memory>

#include "package/core/BaseScreenImpl.h"
#include "package/core/ScreenAds.h"
#include "package/screens/GameScreen.h"
#include "package/screens/GameScreenReferenceHolder.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::GameScreen {

class GameScreenImpl : public BaseScreenImpl, public GameScreen {
  public:
    // The holder must be a scene component (normally GameScreenReferenceHolderMono); the
    // default preset is its ScreenPresetGame. Without `screenAds` the presets play their
    // advert variants.
    GameScreenImpl(GameScreenReferenceHolder& referenceHolder,
                   std::shared_ptr<ScreenUtils::ScreenAds> screenAds);

    ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() override {
        return BaseScreenImpl::ScreenPresetsChanger();
    }
    void Show() override { BaseScreenImpl::Show(); }
    void Hide() override { BaseScreenImpl::Hide(); }

    bw::Button* ButtonPause() const override;
    bw::Button* ButtonRestart() const override;
    bw::Button* ButtonLevelSkip() const override;
    bw::SceneObject* ScreenPresetGame() const override;

  private:
    // Throws bw::MissingReferenceError once the holder is gone.
    bw::Ref<GameScreenReferenceHolder> _referenceHolder;
};

}  // namespace Packages::Scripts::Runtime::Screens::GameScreen
