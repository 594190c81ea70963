#pragma once
// "Settings": a window with the sound and haptics switches (sliding handles on green and
// grey tracks), restore purchases, the privacy (consent) button and a close cross.

namespace app::screens {

struct ScreenContext;

void BuildSettings(ScreenContext& context);

}  // namespace app::screens
