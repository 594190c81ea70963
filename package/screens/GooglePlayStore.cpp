/*
 * Builds the store address from the app's package identifier and passes it to the system's URL
 * opener.
 */
#include "package/screens/GooglePlayStore.h"

#include "package/screens/PercentEncoding.h"
#include "platform/core/Log.h"
#include "platform/system/AppIdentifier.h"
#include "platform/system/UrlOpener.h"

namespace Packages::Scripts::Runtime::Screens::RateUs {

std::optional<std::string> GooglePlayStore::PageUrl(std::string_view packageIdentifier) {
    if (packageIdentifier.empty()) return std::nullopt;
    // An identifier such as com.example.app passes unchanged, while an & in it would become %26.
    return std::string(DetailsPage) + PercentEncoding::Encode(packageIdentifier);
}

std::optional<std::string> GooglePlayStore::PageUrl() {
    return PageUrl(bw::AppIdentifier::Get());
}

bw::Routine GooglePlayStore::OpenAppPage() {
    if (const std::optional<std::string> url = PageUrl()) {
        bw::UrlOpener::Active().Open(*url);
    } else {
        bw::Log::Error("The Google Play page was not opened: the app has no package identifier");
    }
    // Nothing is awaited; this statement is what makes the function a coroutine.
    co_return;
}

}  // namespace Packages::Scripts::Runtime::Screens::RateUs
