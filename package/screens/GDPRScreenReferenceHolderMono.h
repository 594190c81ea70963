/*
 * Joins a scene behaviour to the plain GDPRScreenReferenceHolder interface: Fields exposes the
 * references by name, and the accessors resolve them for callers that know only the interface.
 */
#pragma once
// The behaviour on the consent screen's object whose editor-set fields point at its elements.

#include <string_view>

#include "package/screens/GDPRScreenReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {

class GDPRScreenReferenceHolderMono : public bw::Behaviour, public GDPRScreenReferenceHolder {
    BW_COMPONENT(GDPRScreenReferenceHolderMono)
  public:
    // RegisterScreensTypes registers the class under this string, so changing it changes the name
    // the registry knows the component by.
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.GDPRScreen.GDPRScreenReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> darkBackground;
    bw::Ref<bw::SceneObject> panelGDPRWindow;
    bw::Ref<bw::SceneObject> textHead;
    bw::Ref<bw::SceneObject> textBody;
    bw::Ref<bw::SceneObject> buttonPlay;
    bw::Ref<bw::SceneObject> screenPresetGDPR;

    // Each getter resolves its Ref anew on every call, so a pointer obtained earlier says nothing
    // about whether the object still exists.
    bw::SceneObject* DarkBackground() const override { return darkBackground.Get(); }
    bw::SceneObject* PanelGDPRWindow() const override { return panelGDPRWindow.Get(); }
    bw::SceneObject* TextHead() const override { return textHead.Get(); }
    bw::SceneObject* TextBody() const override { return textBody.Get(); }
    bw::SceneObject* ButtonPlay() const override { return buttonPlay.Get(); }
    bw::SceneObject* ScreenPresetGDPR() const override { return screenPresetGDPR.Get(); }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen
