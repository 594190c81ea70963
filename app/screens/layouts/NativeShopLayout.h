#pragma once
// "NativeShopScreen": the shop of offers. Its first child holds the shop types: offer slots
// of locked products (bought for diamonds, or tried in the unlock popup for an advert) and
// the reward cases (one free case, the others for adverts, the last one holding the best
// prize). The popup, the purchase light effect and the close button sit beside them.

namespace app::screens {

struct ScreenContext;

void BuildNativeShop(ScreenContext& context);

}  // namespace app::screens
