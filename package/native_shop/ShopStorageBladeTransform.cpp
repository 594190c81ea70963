/*
 * Turns a marker inside a blade model into the blade's height. PlaceBlade works once per blade,
 * since it destroys the marker and a second call would throw.
 */
#include "package/native_shop/ShopStorageBladeTransform.h"

#include <cmath>
#include <string>

#include "package/store/MissingArgumentError.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

void ShopStorageBladeTransform::PlaceBlade() {
    bw::SceneNode* marker = Node().Find(MarkerName);
    if (!marker) {
        throw Store::MissingArgumentError("ShopStorageBladeTransform: the blade '" + Owner().Name() +
                                          "' has no child named " + std::string(MarkerName));
    }
    spawnPointChild = &marker->Owner();
    // Under the blade's parent, the marker's y is in the same space as the blade's own local
    // position.
    marker->SetParent(Node().Parent(), true);
    _targetY = marker->LocalPosition().y;
    // A marker at y -25 lifts the blade to 25; x and z are reset to 0.
    Node().SetLocalPosition({0.0f, std::abs(_targetY), 0.0f});
    bw::DestroyImmediate(marker->Owner());
}

void ShopStorageBladeTransform::Fields(bw::FieldVisitor& v) {
    v("spawnPoint", spawnPoint);
    v("spawnPointChild", spawnPointChild);
}

}  // namespace Packages::Scripts::Runtime::NativeShop
