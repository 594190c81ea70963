/*
 * Ties each native shop behaviour to the name under which scene data refers to it. One call to
 * RegisterNativeShopTypes goes through the whole list, and the helper template reads the name from
 * the class itself, so name and type can't drift apart here.
 */
#include "package/native_shop/RegisterNativeShopTypes.h"

#include <string>

#include "package/native_shop/NativeShopDefaultButton.h"
#include "package/native_shop/NativeShopDefaultState.h"
#include "package/native_shop/NativeShopPopupGetButton.h"
#include "package/native_shop/NativeShopPopupNoThanksButton.h"
#include "package/native_shop/NativeShopProductPreView.h"
#include "package/native_shop/NativeShopProductsInfo.h"
#include "package/native_shop/NativeShopRewardAnimationEvents.h"
#include "package/native_shop/NativeShopRewardButton.h"
#include "package/native_shop/NativeShopRewardCrystalsText.h"
#include "package/native_shop/NativeShopRewardFreeOpenCase.h"
#include "package/native_shop/NativeShopRewardOpenCase.h"
#include "package/native_shop/NativeShopRewardProductObject.h"
#include "package/native_shop/NativeShopRewardProductState.h"
#include "package/native_shop/NativeShopRewardProductTitle.h"
#include "package/native_shop/NativeShopRewardProductWindow.h"
#include "package/native_shop/NativeShopRewardProductsInfo.h"
#include "package/native_shop/NativeShopScreen.h"
#include "package/native_shop/ScreensRewardButtonState.h"
#include "package/native_shop/ShopStorageBladeTransform.h"
#include "package/native_shop/ShopStorageButtonSettings.h"
#include "package/native_shop/ShopStorageCharacterView.h"
#include "package/native_shop/ShopStorageProductChoose.h"
#include "package/native_shop/ShopStorageProductModel.h"
#include "package/native_shop/ShopStorageProductsInitial.h"
#include "package/native_shop/SpotlightEffects.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::NativeShop {
namespace {

// T must declare a static TypeName. Changing that constant changes the registered key, so scene
// data that uses the old name would no longer match.
template <class T>
void Add(bw::ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::TypeName));
}

}  // namespace

// A new behaviour needs its include above and a line here. The shared base NativeShopSlotButton
// has no line, as it declares no TypeName of its own.
void RegisterNativeShopTypes(bw::ComponentRegistry& registry) {
    // The screen looks for NativeShopProductsInfo on its first child, so scene data has to be able
    // to name both types.
    Add<NativeShopScreen>(registry);
    Add<NativeShopProductsInfo>(registry);
    // The slot buttons look for this type on their parent and for NativeShopDefaultState on their
    // grandparent.
    Add<NativeShopProductPreView>(registry);
    Add<NativeShopDefaultState>(registry);
    Add<NativeShopDefaultButton>(registry);
    Add<NativeShopRewardButton>(registry);
    Add<NativeShopRewardProductWindow>(registry);
    Add<NativeShopPopupGetButton>(registry);
    Add<NativeShopPopupNoThanksButton>(registry);
    Add<ScreensRewardButtonState>(registry);
    Add<NativeShopRewardProductsInfo>(registry);
    Add<NativeShopRewardProductState>(registry);
    Add<NativeShopRewardProductTitle>(registry);
    Add<NativeShopRewardProductObject>(registry);
    Add<NativeShopRewardCrystalsText>(registry);
    Add<NativeShopRewardFreeOpenCase>(registry);
    Add<NativeShopRewardOpenCase>(registry);
    Add<NativeShopRewardAnimationEvents>(registry);
    Add<SpotlightEffects>(registry);
    Add<ShopStorageProductsInitial>(registry);
    Add<ShopStorageProductModel>(registry);
    // Looks for a ShopStorageProductModel two levels above itself.
    Add<ShopStorageProductChoose>(registry);
    Add<ShopStorageCharacterView>(registry);
    // Belongs on the blade models; ShopStorageCharacterView looks for it on the blade it has just
    // cloned.
    Add<ShopStorageBladeTransform>(registry);
    Add<ShopStorageButtonSettings>(registry);
}

}  // namespace Packages::Scripts::Runtime::NativeShop
