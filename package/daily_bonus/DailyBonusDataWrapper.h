#pragma once
// Reads and writes the shared collected days under one key of the settings store.

#include <string>
#include <string_view>

namespace Packages::Scripts::Runtime::DailyBonus {

class DailyBonusDataWrapper {
  public:
    static constexpr std::string_view DataKeyName = "json_daily_bonuses.json";

    DailyBonusDataWrapper() = delete;

    // Replaces the shared days by the stored ones (none when the key holds no text).
    static void LoadData();
    // Appends `newValue` to the shared days and stores them all.
    static void SaveData(const std::string& newValue);
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
