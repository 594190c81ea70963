/*
 * Holds the pause screen's element references on a scene behaviour and serves them through
 * PauseScreenReferenceHolder. PauseScreenImpl reads the two presets in its constructor and comes
 * back to the accessors whenever its own getters are called.
 */
#pragma once
// The behaviour on the pause screen's object whose editor-set fields point at its elements.

#include <string_view>

#include "package/screens/PauseScreenReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::PauseScreen {

// Both bases are needed: PauseScreenImpl takes the interface, yet its constructor throws unless
// the holder is also a scene component.
class PauseScreenReferenceHolderMono : public bw::Behaviour, public PauseScreenReferenceHolder {
    BW_COMPONENT(PauseScreenReferenceHolderMono)
  public:
    // RegisterScreensTypes adds the class to the component registry under this name.
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.PauseScreen.PauseScreenReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> darkBackground;
    bw::Ref<bw::SceneObject> textPause;
    bw::Ref<bw::SceneObject> textWantToExit;
    bw::Ref<bw::SceneObject> textRestart;
    bw::Ref<bw::SceneObject> buttonRestart;
    bw::Ref<bw::SceneObject> buttonContinue;
    bw::Ref<bw::SceneObject> buttonContinueNo;
    bw::Ref<bw::SceneObject> buttonContinueYes;
    // PauseScreenImpl copies both presets into its own Refs when built, so later changes to these
    // two fields do not reach its show and hide methods.
    bw::Ref<bw::SceneObject> screenPresetPause;
    bw::Ref<bw::SceneObject> screenPresetRestart;

    bw::SceneObject* DarkBackground() const override { return darkBackground.Get(); }
    bw::SceneObject* TextPause() const override { return textPause.Get(); }
    bw::SceneObject* TextWantToExit() const override { return textWantToExit.Get(); }
    bw::SceneObject* TextRestart() const override { return textRestart.Get(); }
    // Yields the plain object; PauseScreenImpl finds the bw::Button on it and passes a null on as
    // null.
    bw::SceneObject* ButtonRestart() const override { return buttonRestart.Get(); }
    bw::SceneObject* ButtonContinue() const override { return buttonContinue.Get(); }
    bw::SceneObject* ButtonContinueNo() const override { return buttonContinueNo.Get(); }
    bw::SceneObject* ButtonContinueYes() const override { return buttonContinueYes.Get(); }
    bw::SceneObject* ScreenPresetPause() const override { return screenPresetPause.Get(); }
    bw::SceneObject* ScreenPresetRestart() const override { return screenPresetRestart.Get(); }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::PauseScreen
