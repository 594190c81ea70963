#pragma once
// The storage grid (the object "ShopScreenStorage"): one cell per catalogue product of one
// type, built afresh under the scroll view each time the storage is switched on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class ShopStorageProductModel;

class ShopStorageProductsInitial : public bw::Behaviour {
    BW_COMPONENT(ShopStorageProductsInitial)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.ShopStorageProductsInitial";
    static constexpr std::string_view ObjectName = "ShopScreenStorage";
    // Where the content starts (its anchored x).
    static constexpr float OptimalRectPositionX = 1708.07f;

    ShopStorageProductsInitial() = default;
    ShopStorageProductsInitial(const ShopStorageProductsInitial& other);

    // Editor-set.
    std::string productContainerName = "ProductContainerNew";
    std::string targetTypeId = "blade-default";
    bw::Ref<bw::SceneObject> scrollPanel;
    bw::Ref<bw::SceneObject> contentView;
    bw::Ref<bw::SceneObject> productView;

    Store::ProductsContainer& Container() const { return _container.Checked(); }
    void SetContainer(Store::ProductsContainer* container) { _container = container; }
    bw::SceneObject* ContentView() const { return _newContentView.Get(); }
    // The cells of the current grid.
    std::vector<ShopStorageProductModel*> ProductsView() const;

    void UpdateContentStatus();
    void InitialProducts();
    // Makes `content` the content of the scroll view on `scrollPanel`.
    void UpdateScrollContent(bw::SceneObject& content);
    // Refreshes the look of every cell of the current grid.
    void InitialAllProductsViewStatus();

    void OnEnabled() override;
    void Fields(bw::FieldVisitor& v) override;

  private:
    bw::Ref<Store::ProductsContainer> _container;
    bw::Ref<bw::SceneObject> _newContentView;
    // The cells (held as behaviours: the cell's header includes this one).
    std::vector<bw::Ref<bw::Behaviour>> _productsView;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
