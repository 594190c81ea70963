#pragma once
// Developer panel of the bonus screen: a day counter of its own, kept in the settings store and
// shown on a text. It does not touch the bonus itself.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::DailyBonus {

class DevPanel : public bw::Behaviour {
    BW_COMPONENT(DevPanel)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyBonus.DevPanel";
    static constexpr std::string_view ExampleDayNumberPrefs = "ExampleDayNumber";

    // Editor-set.
    bw::Ref<bw::Text> previewText;
    // The day shown; replaced by the stored "ExampleDayNumber" (1 when absent) at creation.
    int nowDay = 1;

    int NowDay() const { return nowDay; }
    void SetNowDay(int value);
    // Counts one more day and stores it.
    void NextDay();

    void OnCreated() override;
    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override {
        v("previewText", previewText);
        v("nowDay", nowDay);
    }
    void Operations(bw::OperationVisitor& v) override;

  private:
    void ShowDay();
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
