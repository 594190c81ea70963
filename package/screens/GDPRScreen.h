#pragma once
// The consent window: a heading, a rich-text body whose link opens the privacy page, and a
// play button. What the play button does (recording the consent in IsSignGDPR) is wired by
// the composition root.

#include "package/core/BaseScreen.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {

class GDPRScreen : public BaseScreen {
  public:
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* PanelGDPRWindow() const = 0;
    virtual bw::SceneObject* TextHead() const = 0;
    // The rich-text body with the privacy link; it carries the RichTextLinkHandlerMono.
    virtual bw::SceneObject* TextBody() const = 0;
    // The button component of the referenced object, looked up on every call; nullptr when
    // the object is missing or has no button.
    virtual bw::Button* ButtonPlay() const = 0;
    virtual bw::SceneObject* ScreenPresetGDPR() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen
