#pragma once
// Opens web pages (store pages, the privacy page) in a new browser tab, with no link back to
// the game's page. Only http and https addresses are opened, as on the desktop.

#include <string>

#include "platform/system/UrlOpener.h"

namespace app {

class BrowserUrlOpener final : public bw::UrlOpener {
  public:
    bool Open(const std::string& url) override;
};

}  // namespace app
