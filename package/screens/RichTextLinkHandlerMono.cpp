/*
 * Turns a pointer click on this object's text into two steps in a fixed order: the page is opened
 * first, then the event is raised.
 */
#include "package/screens/RichTextLinkHandlerMono.h"

#include "platform/core/SceneObject.h"
#include "platform/system/UrlOpener.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {

bw::Subscription RichTextLinkHandlerMono::SubscribeMoreInfoClicked(std::function<void()> handler) {
    return _moreInfoClicked.Subscribe(std::move(handler));
}

void RichTextLinkHandlerMono::UnsubscribeMoreInfoClicked(bw::Subscription subscription) {
    _moreInfoClicked.Unsubscribe(subscription);
}

void RichTextLinkHandlerMono::OnPointerClick(bw::PointerEventData& eventData) {
    const bw::Text* text = Owner().GetComponent<bw::Text>();
    // The null test has to come first, because LinkAt is called through the pointer.
    if (!text || !text->LinkAt(eventData.position)) return;
    // Whichever link was hit, the body has one destination: the privacy page.
    bw::UrlOpener::Active().Open(privacyUrl);
    if (_moreInfoClicked.HasSubscribers()) _moreInfoClicked.Invoke();
}

void RichTextLinkHandlerMono::Fields(bw::FieldVisitor& v) {
    // The quoted key is what the visitor sees, so existing scene data depends on its spelling.
    v("privacyUrl", privacyUrl);
}

}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen
