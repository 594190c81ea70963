/*
 * Decides whether a daily reward is due, then records and displays it. Creation and start both run
 * the waiting-period check, which also counts launch days in the settings store; when it passes,
 * creation loads the collected days and start sets up today. Those days live in a shared
 * DaysCompletedInfo, and completedDaysViewList is a copy refreshed after each load or save, from
 * which the tiles are marked.
 */
#include "package/daily_bonus/DailyBonusScreen.h"

#include <cstdio>
#include <stdexcept>

#include "package/daily_bonus/CompletedDaysSkin.h"
#include "package/daily_bonus/DailyBonusController.h"
#include "package/daily_bonus/DailyBonusDataWrapper.h"
#include "package/daily_bonus/DaysCompletedInfo.h"
#include "package/daily_bonus/DaysInfoView.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/Clock.h"

namespace Packages::Scripts::Runtime::DailyBonus {

namespace {

// A component found by the search is not stored in the field, so an empty field is searched for
// again on each call.
template <class T>
T& FindInBonusScreen(const bw::Ref<T>& field, const bw::Component& from, const char* what) {
    if (T* set = field.Get()) return *set;
    T* found = from.Node().Root().Owner().template GetComponentInChildren<T>(true);
    if (!found) throw bw::MissingReferenceError(std::string("The daily bonus screen has no ") + what);
    return *found;
}

CompletedDaysSkin& TileAt(const std::vector<bw::Ref<bw::SceneObject>>& tiles, std::size_t index) {
    if (index >= tiles.size())
        throw std::out_of_range("The tile row has no tile for day " + std::to_string(index + 1));
    CompletedDaysSkin* tile = tiles[index]->GetComponent<CompletedDaysSkin>();
    if (!tile)
        throw bw::MissingReferenceError("The tile of day " + std::to_string(index + 1) +
                                        " has no CompletedDaysSkin");
    return *tile;
}

}  // namespace

std::string DailyBonusScreen::DayString(const bw::DateTime& now, bool checkTimeEveryDay) {
    // Minutes are not padded, so 09:07 gives "7", while dates are padded to ten characters.
    if (!checkTimeEveryDay) return std::to_string(now.Minute());
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.Month(), now.Day(), now.Year());
    return text;
}

std::string DailyBonusScreen::ToDay() const {
    return DayString(bw::Clock::Active().Now(), checkTimeEveryDay);
}

void DailyBonusScreen::OnCreated() {
    OnAwake();
}

void DailyBonusScreen::OnAwake() {
    if (!CheckDaysExpectation()) return;
    _dataConvert = &DaysCompletedInfo::GetInstance();
    LoadData();
}

void DailyBonusScreen::OnStart() {
    if (CheckDaysExpectation()) InitialToDayData();
}

bool DailyBonusScreen::GetDailyBonusStatus() {
    // On a collected day the first test already answers false, so the waiting-period check and its
    // store writes are skipped.
    return CheckContainsString() && CheckDaysExpectation();
}

void DailyBonusScreen::LoadData() {
    DailyBonusDataWrapper::LoadData();
    _dataConvert = &DaysCompletedInfo::GetInstance();
    MirrorList();
}

void DailyBonusScreen::ChangeBackgroundRayCast(bool state) {
    backgroundPanel->raycastTarget = state;
}

bool DailyBonusScreen::CheckDaysExpectation() {
    _firstLaunchData = ToDay();
    bw::SettingsStore& store = bw::SettingsStore::Active();
    if (_firstLaunchData == store.GetString(LastLaunchDataPrefs)) return false;
    const int counted = store.GetInt(DaysForWaitingPrefs, 0);
    // Leaves the stored date alone, so later checks on the same day pass too; storing it would
    // make them fail the test above. With daysForWaiting at 2, two launch days are counted and the
    // third passes.
    if (counted >= daysForWaiting) return true;
    store.SetString(LastLaunchDataPrefs, _firstLaunchData);
    store.SetInt(DaysForWaitingPrefs, counted + 1);
    return false;
}

bool DailyBonusScreen::CheckContainsString() {
    const std::string today = ToDay();
    for (const std::string& day : Data().CompletedDaysData) {
        if (day.find(today) != std::string::npos) return false;
    }
    return true;
}

void DailyBonusScreen::InitialToDayData() {
    const std::string today = ToDay();
    DailyBonusController& controller = Controller();
    if (!CheckContainsString()) {
        controller.dailyScreen->SetActive(false);
        return;
    }
    controller.dailyScreen->SetActive(true);

    const std::vector<bw::Ref<bw::SceneObject>>& tiles = Days().DaysSprites();
    // With five tiles and two stored days, today becomes day three; with five stored, the list is
    // emptied first and today becomes day one. SaveData must come after this, since it appends.
    if (Data().CompletedDaysData.size() < tiles.size()) {
        bw::SettingsStore::Active().SetString(LastGiftDayPrefs, today);
    } else {
        ClearData();
    }
    // Today is recorded when the bonus is displayed, before the player collects, so another start
    // today takes the hiding branch.
    DailyBonusDataWrapper::SaveData(today);
    _dataConvert = &DaysCompletedInfo::GetInstance();
    MirrorList();

    const std::size_t count = completedDaysViewList.size();
    // Today is already the last entry: with three days, tiles 0 and 1 get the overlay and tile 2
    // today's background. Adding to i avoids the unsigned wrap of count - 1 at zero.
    for (std::size_t i = 0; i + 1 < count; ++i)
        TileAt(tiles, i).EnableCompletedPanel();
    TileAt(tiles, count - 1).SetCurrentDayBackground();
    controller.ShowTodayBonus(completedDaysViewList);
}

void DailyBonusScreen::ClearData() {
    Data().CompletedDaysData.clear();
    completedDaysViewList.clear();
    // The stored text goes too, so a reload before the next save cannot bring the old days back.
    bw::SettingsStore::Active().DeleteKey(DailyBonusDataWrapper::DataKeyName);
}

DaysCompletedInfo& DailyBonusScreen::Data() {
    // Loaded on first use when creation did not load it (a check before the screen starts,
    // or a day on which the waiting-period check answered false).
    if (!_dataConvert) LoadData();
    return *_dataConvert;
}

void DailyBonusScreen::MirrorList() {
    completedDaysViewList = _dataConvert->CompletedDaysData;
}

DailyBonusController& DailyBonusScreen::Controller() const {
    return FindInBonusScreen(dailyBonusController, *this, "DailyBonusController");
}

DaysInfoView& DailyBonusScreen::Days() const {
    return FindInBonusScreen(daysInfoView, *this, "DaysInfoView");
}

void DailyBonusScreen::Fields(bw::FieldVisitor& v) {
    v("checkTimeEveryDay", checkTimeEveryDay);
    v("daysForWaiting", daysForWaiting);
    v("backgroundPanel", backgroundPanel);
    v("dailyBonusController", dailyBonusController);
    v("daysInfoView", daysInfoView);
}

void DailyBonusScreen::Operations(bw::OperationVisitor& v) {
    v("LoadData", [this] { LoadData(); });
    v("ChangeBackgroundRayCast(true)", [this] { ChangeBackgroundRayCast(true); });
    v("ChangeBackgroundRayCast(false)", [this] { ChangeBackgroundRayCast(false); });
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
