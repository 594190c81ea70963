#pragma once
// "ShopScreenStorage": the wardrobe. The player's character holding the equipped blade
// stands large on top; under it a sideways strip lists every blade as a card (grey while
// locked, white when owned, gold when equipped) with a choose button on the owned ones.

namespace app::screens {

struct ScreenContext;

void BuildStorage(ScreenContext& context);

}  // namespace app::screens
