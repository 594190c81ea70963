#include "app/web/BrowserUrlOpener.h"

#include <emscripten/emscripten.h>

#include "platform/core/Log.h"

namespace {

// clang-format off
EM_JS(int, BreezewayOpenTab, (const char* url), {
    // noopener: the opened page gets no handle on the game's page.
    const opened = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return opened === null ? 0 : 1;
});
// clang-format on

}  // namespace

namespace app {

bool BrowserUrlOpener::Open(const std::string& url) {
    if (auto reason = Refusal(url)) {
        bw::Log::Error("Refused to open '" + url + "': " + *reason);
        return false;
    }
    // With noopener, browsers hand back no window even when the tab opened; a blocked popup
    // shows the browser's own notice.
    BreezewayOpenTab(url.c_str());
    return true;
}

}  // namespace app
