#include "package/daily_bonus/DevPanel.h"

#include <string>

#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::DailyBonus {

void DevPanel::OnCreated() {
    _nowDay = bw::SettingsStore::Active().GetInt(ExampleDayNumberPrefs, 1);
}

void DevPanel::OnStart() {
    ShowDay();
}

void DevPanel::SetNowDay(int value) {
    _nowDay = value;
    ShowDay();
}

void DevPanel::NextDay() {
    SetNowDay(_nowDay + 1);
    bw::SettingsStore::Active().SetInt(ExampleDayNumberPrefs, _nowDay);
}

void DevPanel::ShowDay() {
    previewText->text = std::to_string(_nowDay);
}

void DevPanel::Operations(bw::OperationVisitor& v) {
    v("NextDay", [this] { NextDay(); });
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
