#include "package/store/RegisterStoreTypes.h"

#include <string>

#include "package/store/ProductsContainer.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::Store {

void RegisterStoreTypes(bw::ComponentRegistry& registry) {
    registry.Add<ProductsContainer>(std::string(ProductsContainer::TypeName));
}

}  // namespace Packages::Scripts::Runtime::Store
