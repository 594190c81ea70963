/*
 * Keeps the start screen's scene objects as references that a field visitor can reach, and
 * resolves them one by one when StartScreenImpl asks through the holder interface.
 */
#pragma once
// The behaviour on the start screen's object whose editor-set fields point at its elements.

#include <string_view>

#include "package/screens/StartScreenReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::StartScreen {

// Being a bw::Behaviour lets the constructor of StartScreenImpl accept it, as that rejects holders
// that are no scene component.
class StartScreenReferenceHolderMono : public bw::Behaviour, public StartScreenReferenceHolder {
    BW_COMPONENT(StartScreenReferenceHolderMono)
  public:
    // A literal of its own, so renaming the class leaves it unchanged.
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.StartScreen.StartScreenReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> darkBackground;
    // Holds the object, not its button component; StartScreenImpl does that lookup on each call.
    bw::Ref<bw::SceneObject> buttonStartGame;
    bw::Ref<bw::SceneObject> buttonDailyMissions;
    bw::Ref<bw::SceneObject> buttonVipShop;
    bw::Ref<bw::SceneObject> buttonSettings;
    bw::Ref<bw::SceneObject> startGuide;
    // Needed before StartScreenImpl is built, because its constructor passes this object to the
    // base as the default preset.
    bw::Ref<bw::SceneObject> screenPresetStartScreen;

    // The getters hand out plain pointers without ownership, null included, so callers test the
    // result.
    bw::SceneObject* DarkBackground() const override { return darkBackground.Get(); }
    bw::SceneObject* ButtonStartGame() const override { return buttonStartGame.Get(); }
    bw::SceneObject* ButtonDailyMissions() const override { return buttonDailyMissions.Get(); }
    bw::SceneObject* ButtonVipShop() const override { return buttonVipShop.Get(); }
    bw::SceneObject* ButtonSettings() const override { return buttonSettings.Get(); }
    bw::SceneObject* StartGuide() const override { return startGuide.Get(); }
    bw::SceneObject* ScreenPresetStartScreen() const override { return screenPresetStartScreen.Get(); }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::StartScreen
