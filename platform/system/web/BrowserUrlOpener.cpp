// The system's URL handler in a web page: a new browser tab with no link back to the game's page.

#include <emscripten/emscripten.h>

#include "platform/core/Log.h"
#include "platform/system/UrlOpener.h"

namespace {

// clang-format off
EM_JS(void, BreezewayOpenTab, (const char* url), {
    // noopener: the opened page gets no handle on the game's page.
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
// clang-format on

}  // namespace

namespace bw {

bool SystemUrlOpener::Open(const std::string& url) {
    if (auto reason = Refusal(url)) {
        Log::Error("Refused to open '" + url + "': " + *reason);
        return false;
    }
    // With noopener the browser hands back no window even when the tab opened; a blocked popup
    // shows the browser's own notice.
    BreezewayOpenTab(url.c_str());
    return true;
}

}  // namespace bw
