#include "package/screens/AppStore.h"

#include "package/screens/PercentEncoding.h"
#include "platform/core/Log.h"
#include "platform/system/UrlOpener.h"

namespace Packages::Scripts::Runtime::Screens::RateUs {

std::optional<std::string> AppStore::PageUrl(std::string_view appId) {
    if (appId.find_first_not_of('.') == std::string_view::npos) return std::nullopt;
    return std::string(AppPage) + PercentEncoding::Encode(appId);
}

namespace {

// Takes its own copies: the routine may run after the opener that made it is gone.
bw::Routine OpenPage(std::optional<std::string> url, std::string appId) {
    if (url) {
        bw::UrlOpener::Active().Open(*url);
    } else {
        bw::Log::Error("The App Store page was not opened: '" + appId + "' is no app id");
    }
    co_await bw::Wait::NextFrame{};
}

}  // namespace

bw::Routine AppStore::OpenAppPage() {
    return OpenPage(PageUrl(), _appId);
}

}  // namespace Packages::Scripts::Runtime::Screens::RateUs
