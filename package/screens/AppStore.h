#pragma once
// The App Store opener: the store's app page for the app's store id.

#include <optional>
#include <string>
#include <string_view>

#include "package/screens/Store.h"

namespace Packages::Scripts::Runtime::Screens::RateUs {

class AppStore final : public Store {
  public:
    static constexpr std::string_view AppPage = "https://apps.apple.com/app/";

    explicit AppStore(std::string id) : _appId(std::move(id)) {}

    const std::string& AppId() const { return _appId; }
    void SetAppId(std::string id) { _appId = std::move(id); }

    // Opens PageUrl() in the system's handler, waits one frame and ends; opens nothing when
    // the id is refused (logged).
    bw::Routine OpenAppPage() override;

    // The app page of `appId`, escaped so that it stays one step of the path. Nothing for an
    // empty id or one that is only dots ("." and ".." would step out of the app pages).
    static std::optional<std::string> PageUrl(std::string_view appId);
    std::optional<std::string> PageUrl() const { return PageUrl(_appId); }

  private:
    std::string _appId;
};

}  // namespace Packages::Scripts::Runtime::Screens::RateUs
