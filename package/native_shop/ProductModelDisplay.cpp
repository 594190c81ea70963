/*
 * Clones a product's model under a parent and adjusts the clone's scale and position, leaving the
 * template as it was.
 */
#include "package/native_shop/ProductModelDisplay.h"

#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::NativeShop {

bw::SceneObject* ProductModelDisplay::Show(const Store::Product& product, bw::SceneObject& parent,
                                           float extraScale, bw::Vec3 extraOffset) {
    if (!product.Object3D()) return nullptr;
    bw::SceneObject& model = bw::Instantiate(*product.Object3D(), parent);
    bw::SceneNode& node = model.Node();
    // The constant is added, not multiplied: a product scale of 1 with an extra 130 gives 131 on
    // each axis.
    node.SetLocalScale(product.Object3DScale() + bw::Vec3{extraScale, extraScale, extraScale});
    node.SetLocalPosition(node.LocalPosition() + product.Object3DPosition() + extraOffset);
    return &model;
}

}  // namespace Packages::Scripts::Runtime::NativeShop
