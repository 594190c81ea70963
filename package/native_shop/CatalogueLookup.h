#pragma once
// The shop behaviours find the catalogue as the ProductsContainer on a scene object named in
// their editor fields ("ProductContainerNew" for the popup and the preview).

#include <string_view>

#include "package/store/ProductsContainer.h"

namespace bw {
class Scene;
}  // namespace bw

namespace Packages::Scripts::Runtime::NativeShop {

class CatalogueLookup {
  public:
    CatalogueLookup() = delete;

    static constexpr std::string_view DefaultObjectName = "ProductContainerNew";

    // Throws Store::MissingArgumentError naming the object when it is missing or carries no
    // catalogue.
    static Store::ProductsContainer& On(const bw::Scene& scene, std::string_view objectName);
};

}  // namespace Packages::Scripts::Runtime::NativeShop
