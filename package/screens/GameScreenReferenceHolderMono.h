/*
 * Keeps the game screen's element references on a scene behaviour and hands them out through
 * GameScreenReferenceHolder, the type GameScreenImpl works with.
 */
#pragma once
// The behaviour on the game screen's object whose editor-set fields point at its elements.

#include <string_view>

#include "package/screens/GameScreenReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::GameScreen {

class GameScreenReferenceHolderMono : public bw::Behaviour, public GameScreenReferenceHolder {
    BW_COMPONENT(GameScreenReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.GameScreen.GameScreenReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> buttonPause;
    bw::Ref<bw::SceneObject> buttonRestart;
    bw::Ref<bw::SceneObject> buttonLevelSkip;
    bw::Ref<bw::SceneObject> screenPresetGame;

    // Returns the object itself, not its button; GameScreenImpl looks up the bw::Button component
    // on it.
    bw::SceneObject* ButtonPause() const override { return buttonPause.Get(); }
    bw::SceneObject* ButtonRestart() const override { return buttonRestart.Get(); }
    bw::SceneObject* ButtonLevelSkip() const override { return buttonLevelSkip.Get(); }
    // GameScreenImpl reads this in its constructor to give the base its default preset, and again
    // whenever its own ScreenPresetGame is called.
    bw::SceneObject* ScreenPresetGame() const override { return screenPresetGame.Get(); }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::GameScreen
