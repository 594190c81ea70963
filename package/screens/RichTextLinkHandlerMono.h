#pragma once
// On the consent screen's rich-text body: a click on any link of the text opens `privacyUrl`
// through the URL opener (http and https only) and then tells the MoreInfoClicked
// subscribers; a click beside the links does nothing.

#include <functional>
#include <string>
#include <string_view>

#include "package/screens/RichTextLinkHandler.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {

class RichTextLinkHandlerMono : public bw::Behaviour,
                                public bw::PointerClickHandler,
                                public RichTextLinkHandler {
    BW_COMPONENT(RichTextLinkHandlerMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.GDPRScreen.RichTextLinkHandlerMono";

    // Editor-set: the privacy policy address.
    std::string privacyUrl;

    bw::Subscription SubscribeMoreInfoClicked(std::function<void()> handler) override;
    void UnsubscribeMoreInfoClicked(bw::Subscription subscription) override;

    // Hit-tests the text of this object (a bw::Text) at the pointer; without one nothing
    // happens.
    void OnPointerClick(bw::PointerEventData& eventData) override;

    void Fields(bw::FieldVisitor& v) override;

  private:
    bw::Event<> _moreInfoClicked;
};

}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen
