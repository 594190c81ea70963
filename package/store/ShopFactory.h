#pragma once
// The shelf builder of the store ("Build Shop"), on the scroll content. It lays out one or
// more shelves per product group of the catalogue, in catalogue order, with one cell per
// product; a group never shares a shelf and a shelf holds `MaxitemOnOneScreen` cells. The
// catalogue's "Diamonds" group is left out: its products are prizes, not goods. Shelves stand
// one shelf width apart from the template's place, the first one takes the screen when the
// store opens, and every extra shelf widens the content by one shelf width. Building again
// replaces the shelves of the last build.

#include <memory>
#include <string_view>
#include <vector>

#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::Store {

class ShopFactory : public bw::Behaviour {
    BW_COMPONENT(ShopFactory)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.ShopFactory";
    static constexpr std::string_view BuildShopCommand = "Build Shop";
    static constexpr int MaxitemOnOneScreen = 9;
    static constexpr float WidthOfOneShelf = 820.0f;
    static constexpr std::string_view PrizeGroupId = "Diamonds";
    static constexpr std::string_view ShelfNamePrefix = "Shelf";

    // Throws MissingArgumentError when the scene has no catalogue or the templates are unset.
    void BuildShop();

    const std::vector<bw::Ref<bw::SceneObject>>& Shelfs() const { return _shelfs; }

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::SceneObject& CreateShelf();
    void CreateCell(const std::shared_ptr<Product>& product, bw::SceneObject& shelf);

    bw::Ref<bw::UiRect> _shopScrolRect;
    bw::Ref<ProductsContainer> _container;
    std::vector<bw::Ref<bw::SceneObject>> _shelfs;
    std::vector<std::shared_ptr<Product>> _products;
    bw::Ref<bw::SceneObject> _shelfObject;
    bw::Ref<bw::SceneObject> _productObject;
};

}  // namespace Packages::Scripts::Runtime::Store
