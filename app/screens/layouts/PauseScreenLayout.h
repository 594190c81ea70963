#pragma once
// "PauseScreen": a window over the dimmed race with continue and restart; its second layout
// asks whether to restart and answers with yes and no.

namespace app::screens {

struct ScreenContext;

void BuildPauseScreen(ScreenContext& context);

}  // namespace app::screens
