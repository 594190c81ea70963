#pragma once
// The analytics back end of the game: one JSON line per event appended to analytics.jsonl in
// the data folder (time, event, arguments, level), alongside the package's own log lines.

#include <filesystem>
#include <memory>
#include <string>

#include "package/core/ScreenAnalytics.h"
#include "package/core/ScreenAnalyticsImpl.h"

namespace app {

class JsonLinesAnalytics final : public Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAnalytics {
  public:
    explicit JsonLinesAnalytics(std::filesystem::path file);

    void GetMoreKeysClicked() override;
    void GetMoreKeysReceived() override;
    void NewItemApplied(const std::string& prizeId) override;
    void ChestBoxOpened(const std::string& prizeId) override;
    void GetMoreCrystalsClicked() override;
    void MoreCrystalsReceived(int amount) override;

    // Events of the game itself (level started, won, lost, purchases...).
    void Record(const std::string& event, const std::string& argumentsJson = "{}");

  private:
    std::filesystem::path _file;
    Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAnalyticsImpl _log;
};

}  // namespace app
