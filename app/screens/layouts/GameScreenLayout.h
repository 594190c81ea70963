#pragma once
// "GameScreen": what stays on screen during the race: pause and restart top left, the level
// label and the segmented progress bar top centre, the diamonds top right with the advert
// level-skip button under them. The middle of the screen is left free for the swipes.

namespace app::screens {

struct ScreenContext;

void BuildGameScreen(ScreenContext& context);

}  // namespace app::screens
