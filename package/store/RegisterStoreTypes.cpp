/*
 * Adds the store's component classes to the given registry, each under the string in its own
 * TypeName constant. RegisterStoreTypes passes each class through one small template helper, so a
 * component listed there must declare TypeName itself.
 */
#include "package/store/RegisterStoreTypes.h"

#include <string>

#include "package/store/DiamondWalletMono.h"
#include "package/store/GetDiamondsButton.h"
#include "package/store/PrizeDiamondsController.h"
#include "package/store/ProductInit.h"
#include "package/store/ProductsContainer.h"
#include "package/store/RewardedAdvertMono.h"
#include "package/store/SaleImageView.h"
#include "package/store/ShelfClass.h"
#include "package/store/ShelfMark.h"
#include "package/store/ShopFactory.h"
#include "package/store/ShopScrolling.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::Store {
namespace {

// The name is read from the class, so the registered key and the constant cannot drift apart. A
// class without a TypeName fails to compile.
template <class T>
void Add(bw::ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::TypeName));
}

}  // namespace

void RegisterStoreTypes(bw::ComponentRegistry& registry) {
    Add<ProductsContainer>(registry);
    Add<ShopFactory>(registry);
    Add<ShelfClass>(registry);
    Add<ProductInit>(registry);
    Add<PrizeDiamondsController>(registry);
    Add<GetDiamondsButton>(registry);
    Add<SaleImageView>(registry);
    Add<ShopScrolling>(registry);
    Add<ShelfMark>(registry);
    Add<DiamondWalletMono>(registry);
    Add<RewardedAdvertMono>(registry);
}

}  // namespace Packages::Scripts::Runtime::Store
