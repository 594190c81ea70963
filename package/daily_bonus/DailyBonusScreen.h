#pragma once
// The daily bonus screen's day logic. The player first has to launch the game on
// `daysForWaiting` distinct days; after that, on every day not yet collected, the screen's
// start records today as collected and shows the bonus with today's tile. Missed days do not
// reset the sequence; after the last tile it starts again at the first.
//
// A day is today's local date "MM/dd/yyyy", or, with `checkTimeEveryDay` cleared (a quick
// test mode), the current minute of the hour ("0" .. "59"), so every new minute is a new day.

#include <string>
#include <string_view>
#include <vector>

#include "package/daily_bonus/DailyBonusController.h"
#include "package/daily_bonus/DaysInfoView.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/system/DateTime.h"
#include "platform/ui/Image.h"

namespace Packages::Scripts::Runtime::DailyBonus {

class DaysCompletedInfo;

class DailyBonusScreen : public bw::Behaviour {
    BW_COMPONENT(DailyBonusScreen)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyBonus.DailyBonusScreen";
    static constexpr std::string_view LastLaunchDataPrefs = "LastLaunchData";
    static constexpr std::string_view DaysForWaitingPrefs = "DaysForWaiting";
    static constexpr std::string_view LastGiftDayPrefs = "LastGiftDay";

    // Editor-set.
    bool checkTimeEveryDay = true;
    int daysForWaiting = 0;
    bw::Ref<bw::Image> backgroundPanel;
    // The bonus panel and the tile row; when left empty they are looked up in the screen's
    // tree (hidden objects included).
    bw::Ref<DailyBonusController> dailyBonusController;
    bw::Ref<DaysInfoView> daysInfoView;

    // The collected days, mirrored for display.
    std::vector<std::string> completedDaysViewList;

    bw::Image* BackgroundPanel() const { return backgroundPanel.Get(); }

    // The screen's creation step (OnAwake).
    void OnCreated() override;
    // Loads the collected days when the waiting period is over.
    void OnAwake();
    // When the waiting period is over, runs today's setup (InitialToDayData).
    void OnStart() override;

    // True when a bonus is due now: today is not collected and the waiting period is over.
    // Counts today toward the waiting period like CheckDaysExpectation.
    bool GetDailyBonusStatus();
    // Reloads the collected days from the settings store.
    void LoadData();
    // Whether the background panel catches pointer input.
    void ChangeBackgroundRayCast(bool state);

    // The waiting-period check: false on the day last counted; true once `daysForWaiting`
    // days are counted; otherwise counts today and answers false.
    bool CheckDaysExpectation();
    // True when no collected day contains today's day string.
    bool CheckContainsString();
    // Hides the bonus when today is collected; otherwise records today (restarting the
    // sequence when the row is full), marks the tiles and shows today's reward.
    void InitialToDayData();
    // Forgets every collected day, in memory and in the store.
    void ClearData();

    // Today's day string, from the active clock.
    std::string ToDay() const;
    static std::string DayString(const bw::DateTime& now, bool checkTimeEveryDay);
    // The day string stored at the last check.
    const std::string& FirstLaunchData() const { return _firstLaunchData; }

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    DaysCompletedInfo& Data();
    void MirrorList();
    DailyBonusController& Controller() const;
    DaysInfoView& Days() const;

    DaysCompletedInfo* _dataConvert = nullptr;
    std::string _firstLaunchData;
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
