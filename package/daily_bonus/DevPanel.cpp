/*
 * Keeps a counter and its text in step: creation loads the stored number, start shows it, and
 * NextDay shows the next number before storing it.
 */
#include "package/daily_bonus/DevPanel.h"

#include <string>

#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::DailyBonus {

void DevPanel::OnCreated() {
    nowDay = bw::SettingsStore::Active().GetInt(ExampleDayNumberPrefs, 1);
}

void DevPanel::OnStart() {
    ShowDay();
}

// Changes the number and the text but not the store, which NextDay writes itself.
void DevPanel::SetNowDay(int value) {
    nowDay = value;
    ShowDay();
}

void DevPanel::NextDay() {
    SetNowDay(nowDay + 1);
    bw::SettingsStore::Active().SetInt(ExampleDayNumberPrefs, nowDay);
}

void DevPanel::ShowDay() {
    previewText->text = std::to_string(nowDay);
}

void DevPanel::Operations(bw::OperationVisitor& v) {
    v("NextDay", [this] { NextDay(); });
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
