/*
 * Writes the case's diamond number into the Text on its own object, once; a number that changes
 * after the start is not picked up.
 */
#include "package/native_shop/NativeShopRewardCrystalsText.h"

#include <string>

#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopRewardCrystalsText::OnStart() {
    _currentTextCrystalsCount = GetComponent<bw::Text>();
    if (bw::Text* text = _currentTextCrystalsCount.Get())
        text->text = std::to_string(nativeShopRewardProductState.Checked().DiamondNumberToGet());
}

}  // namespace Packages::Scripts::Runtime::NativeShop
