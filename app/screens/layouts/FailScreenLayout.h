#pragma once
// "FailScreen": the level-failed banner over the dimmed race; a tap anywhere goes on.

namespace app::screens {

struct ScreenContext;

void BuildFailScreen(ScreenContext& context);

}  // namespace app::screens
