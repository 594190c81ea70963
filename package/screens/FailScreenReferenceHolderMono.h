/*
 * Stores the fail screen's elements as editor-set references and returns them as plain pointers
 * through the holder interface, which is all that FailScreenImpl relies on.
 */
#pragma once
// The behaviour on the fail screen's object whose editor-set fields point at its elements.

#include <string_view>

#include "package/screens/FailScreenReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::FailScreen {

class FailScreenReferenceHolderMono : public bw::Behaviour, public FailScreenReferenceHolder {
    BW_COMPONENT(FailScreenReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.FailScreen.FailScreenReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> darkBackground;
    bw::Ref<bw::SceneObject> imageLevelFailed;
    // Refers to the object, not to its button: FailScreenImpl looks for the Button component on
    // it.
    bw::Ref<bw::SceneObject> tapToContinueButton;
    // Handed to the screen's base class when FailScreenImpl is constructed, so a later change
    // shows in the getter but not in what the base was given.
    bw::Ref<bw::SceneObject> screenPresetFinal;

    bw::SceneObject* DarkBackground() const override { return darkBackground.Get(); }
    bw::SceneObject* ImageLevelFailed() const override { return imageLevelFailed.Get(); }
    bw::SceneObject* TapToContinueButton() const override { return tapToContinueButton.Get(); }
    bw::SceneObject* ScreenPresetFinal() const override { return screenPresetFinal.Get(); }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::FailScreen
