#pragma once
// The days on which the daily bonus was collected, in collection order, and their JSON form
// `{"CompletedDaysData":["12/23/2026","12/24/2026"]}`. One instance is shared by the whole
// bonus screen; reading new text replaces its content, so references to it stay valid.

#include <string>
#include <string_view>
#include <vector>

namespace Packages::Scripts::Runtime::DailyBonus {

class DaysCompletedInfo {
  public:
    static constexpr std::string_view CompletedDaysDataName = "CompletedDaysData";

    std::vector<std::string> CompletedDaysData;

    static DaysCompletedInfo& GetInstance();
    // Replaces the shared instance's days by those of `dataPrefs`. Empty text gives no days;
    // text that is not the bonus's JSON also gives no days and is logged as an error.
    static void InitialInstance(std::string_view dataPrefs);

    // Compact JSON, the form written to the settings store.
    std::string ToJson() const;
    // Throws DailyBonusDataError when `text` is not JSON or not an object whose
    // "CompletedDaysData" is a list of strings. An object without that key has no days.
    static DaysCompletedInfo FromJson(std::string_view text);
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
