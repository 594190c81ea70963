#pragma once
// "FinalScreen": the level-complete banner with stars, the diamond reward, the chest-box
// progress, the advert multiplier with its quiet "no thanks", the next-level button and a
// replay button. Its layouts: the first one (with or without an advert ready), the one after
// the advert was watched, and the one after next was pressed (only the reward stays).

namespace app::screens {

struct ScreenContext;

void BuildFinalScreen(ScreenContext& context);

}  // namespace app::screens
