#pragma once
// The start screen: its holder and the tiles the flow wires to the screens it
// leads to.

#include "platform/core/Ref.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::NativeShop {
class ShopStorageButtonSettings;
}  // namespace Packages::Scripts::Runtime::NativeShop

namespace Packages::Scripts::Runtime::Screens::StartScreen {
class StartScreenReferenceHolderMono;
}  // namespace Packages::Scripts::Runtime::Screens::StartScreen

namespace Packages::Scripts::Runtime::Store {
class SaleImageView;
}  // namespace Packages::Scripts::Runtime::Store

namespace app::screen_handles {

struct Start {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::Screens::StartScreen::StartScreenReferenceHolderMono> holder;
    // Buttons beyond the holder's, for the screens the start screen leads to.
    bw::Ref<bw::Button> buttonShop;
    bw::Ref<bw::Button> buttonNativeShop;
    bw::Ref<bw::Button> buttonStorage;
    bw::Ref<bw::Button> buttonChestRoom;
    // The "SALE" badge on the store tile, after levels won without opening the store.
    bw::Ref<Packages::Scripts::Runtime::Store::SaleImageView> sale;
    // Hides the wardrobe tile below its level.
    bw::Ref<Packages::Scripts::Runtime::NativeShop::ShopStorageButtonSettings> storageLevel;
};

}  // namespace app::screen_handles
