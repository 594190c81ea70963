#pragma once
// "StartScreen": the game's title over the race before it starts, the big play button with
// the steering hint, settings top left, and two columns of tiles that lead to the missions,
// the store, the wardrobe, the VIP offer, the shop's offers and the chest room.

namespace app::screens {

struct ScreenContext;

void BuildStartScreen(ScreenContext& context);

}  // namespace app::screens
