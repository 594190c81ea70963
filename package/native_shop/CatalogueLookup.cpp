/*
 * Turns an object name into the ProductsContainer that object carries. A missing object and an
 * object without the component both leave the pointer null, so one check covers both and callers
 * receive a reference.
 */
#include "package/native_shop/CatalogueLookup.h"

#include <string>

#include "package/store/MissingArgumentError.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

Store::ProductsContainer& CatalogueLookup::On(const bw::Scene& scene, std::string_view objectName) {
    bw::SceneObject* holder = scene.Find(objectName);
    auto* catalogue = holder ? holder->GetComponent<Store::ProductsContainer>() : nullptr;
    if (!catalogue) {
        throw Store::MissingArgumentError("Can't find the ProductsContainer on the object '" +
                                          std::string(objectName) + "'");
    }
    return *catalogue;
}

}  // namespace Packages::Scripts::Runtime::NativeShop
