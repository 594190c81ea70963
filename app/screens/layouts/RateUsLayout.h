#pragma once
// "RateUs": five stars over a window that asks for a rating; rate opens the store page,
// "not now" closes it.

namespace app::screens {

struct ScreenContext;

void BuildRateUs(ScreenContext& context);

}  // namespace app::screens
