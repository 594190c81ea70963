/*
 * Moves the collected days between the settings store and the shared DaysCompletedInfo, which
 * holds them in memory.
 */
#include "package/daily_bonus/DailyBonusDataWrapper.h"

#include "package/daily_bonus/DaysCompletedInfo.h"
#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::DailyBonus {

void DailyBonusDataWrapper::LoadData() {
    DaysCompletedInfo::InitialInstance(bw::SettingsStore::Active().GetString(DataKeyName));
}

void DailyBonusDataWrapper::SaveData(const std::string& newValue) {
    DaysCompletedInfo& info = DaysCompletedInfo::GetInstance();
    // Adds to the days in memory, not to the stored text, so LoadData must have run before;
    // otherwise the stored list would be replaced by a shorter one.
    info.CompletedDaysData.push_back(newValue);
    bw::SettingsStore::Active().SetString(DataKeyName, info.ToJson());
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
