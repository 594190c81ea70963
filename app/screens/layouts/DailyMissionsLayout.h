#pragma once
// "DailyMissions": today's main prize on top (claimable once every task is claimed), the
// day's three tasks with their prize, progress and claim button, and the clock to the next
// day. With the designer's table in the assets it also builds the missions data object
// (tagged "DailyMissions": the cycle, the day clock and the auto-show decision).

namespace app::screens {

struct ScreenContext;

void BuildDailyMissions(ScreenContext& context);

}  // namespace app::screens
