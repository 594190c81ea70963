#pragma once
// The privacy consent screen: its holder and the privacy link.

#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {
class GDPRScreenReferenceHolderMono;
class RichTextLinkHandlerMono;
}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen

namespace app::screen_handles {

struct Consent {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::Screens::GDPRScreen::GDPRScreenReferenceHolderMono> holder;
    // On the body text: opens the privacy page; MoreInfoClicked tells who wants to know.
    bw::Ref<Packages::Scripts::Runtime::Screens::GDPRScreen::RichTextLinkHandlerMono> privacyLink;
};

}  // namespace app::screen_handles
