#pragma once
// How the shop shows a product's model: a clone of the product's model under a parent, its
// local scale the product's scale plus a constant, and the product's offset plus a constant
// added to the local position the clone has from its template.

#include "package/store/Product.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class ProductModelDisplay {
  public:
    ProductModelDisplay() = delete;

    // The offer slots, the unlock popup and the reward cases.
    static constexpr float ShopScale = 130.0f;
    // The storage grid and the character preview.
    static constexpr float StorageScale = 170.0f;
    static constexpr bw::Vec3 Lift{0.0f, 60.0f, 0.0f};

    // The shown clone; nullptr when the product has no model.
    static bw::SceneObject* Show(const Store::Product& product, bw::SceneObject& parent, float extraScale,
                                 bw::Vec3 extraOffset);
};

}  // namespace Packages::Scripts::Runtime::NativeShop
