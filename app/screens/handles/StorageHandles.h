#pragma once
// The wardrobe ("ShopScreenStorage"): rebuilds its strip each time it is switched on. The
// character preview copies the scene object tagged "Player" (the race's player must carry
// that tag) with the equipped blade.

#include "platform/core/Ref.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::NativeShop {
class ShopStorageCharacterView;
class ShopStorageProductsInitial;
}  // namespace Packages::Scripts::Runtime::NativeShop

namespace app::screen_handles {

struct Storage {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::NativeShop::ShopStorageProductsInitial> grid;
    bw::Ref<Packages::Scripts::Runtime::NativeShop::ShopStorageCharacterView> character;
    bw::Ref<bw::SceneObject> preset;
    bw::Ref<bw::Button> buttonClose;
};

}  // namespace app::screen_handles
