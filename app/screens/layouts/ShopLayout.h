#pragma once
// "ShopScreen": the shelf store. The catalogue's groups stand on shelves of nine cells in a
// strip that pages sideways with dots under it; the group's name is the title; the random
// button unlocks one locked product of the shelf in view for its price, the advert button
// pays diamonds. The shelves are built from the templates when the screens are built (the
// catalogue must be in the scene by then).

namespace app::screens {

struct ScreenContext;

void BuildShop(ScreenContext& context);

}  // namespace app::screens
