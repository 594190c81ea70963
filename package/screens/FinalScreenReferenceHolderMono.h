/*
 * Adapts public references, exposed to the engine through `Fields`, to the abstract holder that
 * the final screen reads. The getters resolve their reference at call time, so an unset or
 * destroyed object comes back as nullptr and a reassigned field shows up on the next call.
 */
#pragma once
// The behaviour on the final screen's object whose editor-set fields point at its elements.

#include <string_view>

#include "package/screens/FinalScreenReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

// Being a behaviour is what lets FinalScreenImpl keep this holder in a bw::Ref; its constructor
// refuses a holder that is not a scene component.
class FinalScreenReferenceHolderMono : public bw::Behaviour, public FinalScreenReferenceHolder {
    BW_COMPONENT(FinalScreenReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.FinalScreen.FinalScreenReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> darkBackground;
    bw::Ref<bw::SceneObject> diamondResult;
    bw::Ref<bw::SceneObject> levelCompleted;
    // The four button fields point at whole scene objects; FinalScreenImpl looks up the button
    // component on them itself.
    bw::Ref<bw::SceneObject> buttonNoThanks;
    bw::Ref<bw::SceneObject> buttonGetX;
    bw::Ref<bw::SceneObject> buttonNextLevel;
    bw::Ref<bw::SceneObject> buttonRestart;
    bw::Ref<bw::SceneObject> panelChestBoxProgress;
    // FinalScreenImpl gives this preset to its base class at construction, while it only hands out
    // the two below through getters.
    bw::Ref<bw::SceneObject> screenPresetFinalMain;
    bw::Ref<bw::SceneObject> screenPresetFinalRewardedShown;
    bw::Ref<bw::SceneObject> screenPresetFinalNextClicked;

    bw::SceneObject* DarkBackground() const override { return darkBackground.Get(); }
    bw::SceneObject* DiamondResult() const override { return diamondResult.Get(); }
    bw::SceneObject* LevelCompleted() const override { return levelCompleted.Get(); }
    bw::SceneObject* ButtonNoThanks() const override { return buttonNoThanks.Get(); }
    bw::SceneObject* ButtonGetX() const override { return buttonGetX.Get(); }
    bw::SceneObject* ButtonNextLevel() const override { return buttonNextLevel.Get(); }
    bw::SceneObject* ButtonRestart() const override { return buttonRestart.Get(); }
    bw::SceneObject* PanelChestBoxProgress() const override { return panelChestBoxProgress.Get(); }
    bw::SceneObject* ScreenPresetFinalMain() const override { return screenPresetFinalMain.Get(); }
    bw::SceneObject* ScreenPresetFinalRewardedShown() const override {
        return screenPresetFinalRewardedShown.Get();
    }
    bw::SceneObject* ScreenPresetFinalNextClicked() const override {
        return screenPresetFinalNextClicked.Get();
    }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
