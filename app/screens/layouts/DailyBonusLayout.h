#pragma once
// "DailyBonus": the once-a-day window with five day tiles (collected days checked, today's
// tile golden), today's reward and the collect button; and its second page
// "DailyBonusChestBox", the chest of the fifth day with its prize. Switching "DailyBonus" on runs the day
// check: the window appears only when a bonus is due.

namespace app::screens {

struct ScreenContext;

void BuildDailyBonus(ScreenContext& context);

}  // namespace app::screens
