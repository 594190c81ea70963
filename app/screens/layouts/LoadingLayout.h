#pragma once
// "LoadingScreen": the game's title on a bright sky with the loading bar; the bar fills by
// itself when the screen first shows (FakeLoading) and raises its load event when full.

namespace app::screens {

struct ScreenContext;

void BuildLoading(ScreenContext& context);

}  // namespace app::screens
