#pragma once
// The Google Play opener: the store's app details page for the app's package identifier
// (bw::AppIdentifier).

#include <optional>
#include <string>
#include <string_view>

#include "package/screens/Store.h"

namespace Packages::Scripts::Runtime::Screens::RateUs {

class GooglePlayStore final : public Store {
  public:
    static constexpr std::string_view DetailsPage = "https://play.google.com/store/apps/details?id=";

    // Opens PageUrl() in the system's handler and ends at once; opens nothing when the
    // identifier is refused (logged).
    bw::Routine OpenAppPage() override;

    // The details page of `packageIdentifier`, escaped so that it stays the value of "id".
    // Nothing for an empty identifier.
    static std::optional<std::string> PageUrl(std::string_view packageIdentifier);
    // The page of the running app.
    static std::optional<std::string> PageUrl();
};

}  // namespace Packages::Scripts::Runtime::Screens::RateUs
