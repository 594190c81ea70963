#pragma once
// "ChestRoomScreen": nine small chests on a starry night, the room's main prize on a lit
// pedestal above them, the three keys in the shared keys panel, and the layouts for keys
// left, keys spent (get three keys for an advert, or leave) and every chest open.

namespace app::screens {

struct ScreenContext;

void BuildChestRoom(ScreenContext& context);

}  // namespace app::screens
