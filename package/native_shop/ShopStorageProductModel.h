#pragma once
// One cell of the storage grid: a locked product shows the locked picture; an owned one its
// model, the choose button and the owned picture; the equipped one the equipped picture. The
// cell's first child carries the image that shows the look.

#include <memory>
#include <string_view>

#include "package/store/Product.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"

namespace Packages::Scripts::Runtime::NativeShop {

class ShopStorageProductsInitial;

class ShopStorageProductModel : public bw::Behaviour {
    BW_COMPONENT(ShopStorageProductModel)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.ShopStorageProductModel";

    ShopStorageProductModel() = default;
    ShopStorageProductModel(const ShopStorageProductModel& other);

    // Editor-set.
    bw::Ref<bw::SceneObject> productModelSpawnPoint;
    bw::Ref<bw::SceneObject> chooseProductButton;
    std::shared_ptr<bw::Sprite> activeProductIcon;
    std::shared_ptr<bw::Sprite> closedProductIcon;
    std::shared_ptr<bw::Sprite> availableProductSprite;

    const std::shared_ptr<Store::Product>& CurrentProductInfo() const { return _currentProductInfo; }
    void SetCurrentProductInfo(std::shared_ptr<Store::Product> product) {
        _currentProductInfo = std::move(product);
    }
    bw::SceneObject* ShownModel() const { return _shownModel.Get(); }
    // The picture the look image shows now.
    std::shared_ptr<bw::Sprite> LookSprite() const;

    void InitialProductViewStatus();
    void InitialAllProductsViewStatus();
    void SetAvailableProductView();
    void SetActiveProductView();
    void SetClosedProductView();
    void EnableChooseProductButton();
    void InvokeProductEvent();
    void SetActiveProduct();
    void UpdateCharacterView();

    // Throws Store::MissingArgumentError when there is no "ShopScreenStorage" grid.
    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override;

  private:
    ShopStorageProductsInitial& Grid() const;
    void ShowModel();
    void SetLook(const std::shared_ptr<bw::Sprite>& sprite);

    // The grid (held as a behaviour: its header includes this one).
    bw::Ref<bw::Behaviour> _shopStorageProductsInitial;
    std::shared_ptr<Store::Product> _currentProductInfo;
    bw::Ref<bw::SceneObject> _shownModel;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
