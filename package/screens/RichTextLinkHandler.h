#pragma once
// The privacy link of the consent text: tells its subscribers when it was followed.

#include <functional>

#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {

class RichTextLinkHandler {
  public:
    virtual ~RichTextLinkHandler() = default;

    // Called after the privacy page was handed to the system's handler.
    virtual bw::Subscription SubscribeMoreInfoClicked(std::function<void()> handler) = 0;
    virtual void UnsubscribeMoreInfoClicked(bw::Subscription subscription) = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::GDPRScreen
