#pragma once
// The pause screen over its reference holder. Besides the base screen's Show, it switches
// its two layouts directly: ShowPauseScreen, ShowRestartScreen and Hide only switch the
// preset objects on or off, without playing the presets.

#include "package/core/BaseScreenImpl.h"
#include "package/screens/PauseScreen.h"
#include "package/screens/PauseScreenReferenceHolder.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::PauseScreen {

class PauseScreenImpl : public BaseScreenImpl, public PauseScreen {
  public:
    // The holder must be a scene component (normally PauseScreenReferenceHolderMono); the
    // default preset is its ScreenPresetPause. No advert provider: the presets play their
    // advert variants.
    explicit PauseScreenImpl(PauseScreenReferenceHolder& referenceHolder);

    // Switches the pause preset object on.
    void ShowPauseScreen();
    // Switches the restart preset object on (the pause preset stays as it is).
    void ShowRestartScreen();
    // Switches the restart preset object off, then the pause preset object.
    void Hide() override;

    bw::SceneObject* DarkBackground() const override;
    bw::SceneObject* TextPause() const override;
    bw::SceneObject* TextWantToExit() const override;
    bw::SceneObject* TextRestart() const override;
    bw::Button* ButtonRestart() const override;
    bw::Button* ButtonContinue() const override;
    bw::Button* ButtonContinueNo() const override;
    bw::Button* ButtonContinueYes() const override;
    bw::SceneObject* ScreenPresetPause() const override;
    bw::SceneObject* ScreenPresetRestart() const override;

  private:
    // Throws bw::MissingReferenceError once the holder is gone.
    bw::Ref<PauseScreenReferenceHolder> _referenceHolder;
    bw::Ref<bw::SceneObject> _presetPause;
    bw::Ref<bw::SceneObject> _presetRestart;
};

}  // namespace Packages::Scripts::Runtime::Screens::PauseScreen
