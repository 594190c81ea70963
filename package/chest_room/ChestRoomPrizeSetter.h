#pragma once
// Pays out one prize of a chest: diamonds fly from the chest to the diamond counter and are
// added to the balance, or a product is marked bought and made active.

#include <memory>

#include "platform/core/Math.h"

namespace bw {
class SceneNode;
}

namespace Packages::Scripts::Runtime::Store {
class Product;
}

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomPrizeSetter {
  public:
    virtual ~ChestRoomPrizeSetter() = default;

    // The prize ApplyPrize pays; set before applying.
    virtual void SetPrize(std::shared_ptr<Store::Product> prize) = 0;
    // Pays the prize. Diamonds start from `smallChest` and burst out `radius.x` to `radius.y`
    // away before they fly to the counter.
    virtual void ApplyPrize(bw::SceneNode& smallChest, bw::Vec2 radius) = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
