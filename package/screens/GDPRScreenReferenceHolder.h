#pragma once
// The scene elements of the consent screen, as set in the scene editor.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {

class GDPRScreenReferenceHolder {
  public:
    virtual ~GDPRScreenReferenceHolder() = default;

    // nullptr where the editor left a reference empty or its object is gone.
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* PanelGDPRWindow() const = 0;
    virtual bw::SceneObject* TextHead() const = 0;
    virtual bw::SceneObject* TextBody() const = 0;
    virtual bw::SceneObject* ButtonPlay() const = 0;
    virtual bw::SceneObject* ScreenPresetGDPR() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen
