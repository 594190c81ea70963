/*
 * Picks the look of one cell from two ShopWrapper answers, bought and active, and passes a choice
 * on to the grid's catalogue and the character preview. The product has to be set before OnStart,
 * which finds the grid and then gives the cell its first look. The grid can call
 * InitialProductViewStatus again on the same cell, so that method is written to be repeated.
 */
#include "package/native_shop/ShopStorageProductModel.h"

#include "package/native_shop/ProductModelDisplay.h"
#include "package/native_shop/ShopStorageCharacterView.h"
#include "package/native_shop/ShopStorageProductsInitial.h"
#include "package/store/MissingArgumentError.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

namespace Packages::Scripts::Runtime::NativeShop {

// The copy shares the product and the sprites but starts with no grid and no shown model, so its
// own OnStart finds the grid and ShowModel can build a model for it.
ShopStorageProductModel::ShopStorageProductModel(const ShopStorageProductModel& other)
    : bw::Behaviour(other),
      productModelSpawnPoint(other.productModelSpawnPoint),
      chooseProductButton(other.chooseProductButton),
      activeProductIcon(other.activeProductIcon),
      closedProductIcon(other.closedProductIcon),
      availableProductSprite(other.availableProductSprite),
      _currentProductInfo(other._currentProductInfo) {}

void ShopStorageProductModel::OnStart() {
    bw::SceneObject* grid = GetScene()->Find(ShopStorageProductsInitial::ObjectName);
    auto* initial = grid ? grid->GetComponent<ShopStorageProductsInitial>() : nullptr;
    if (!initial)
        throw Store::MissingArgumentError("Can't find ShopStorageProductsInitial on ShopScreenStorage");
    _shopStorageProductsInitial = static_cast<bw::Behaviour*>(initial);
    InitialProductViewStatus();
}

// The cast down holds because OnStart stores nothing but a ShopStorageProductsInitial in this
// reference. Call it only after OnStart has run.
ShopStorageProductsInitial& ShopStorageProductModel::Grid() const {
    return static_cast<ShopStorageProductsInitial&>(_shopStorageProductsInitial.Checked());
}

void ShopStorageProductModel::InitialProductViewStatus() {
    const Store::Product* product = _currentProductInfo.get();
    // A cell without a product keeps whatever look it has.
    if (!product) return;
    // Purchase is looked up by group id and product id, the active mark further down by type id
    // and product id. A product not yet bought stops here without a model; a refresh after the
    // purchase goes on to the owned part.
    if (!Store::ShopWrapper::GetPurchaseStatus(product->GroupId(), product->Id())) {
        SetClosedProductView();
        return;
    }
    ShowModel();
    EnableChooseProductButton();
    if (Store::ShopWrapper::GetActiveStatus(product->TypeId(), product->Id())) {
        SetActiveProductView();
    } else {
        SetAvailableProductView();
    }
}

void ShopStorageProductModel::ShowModel() {
    // Refreshes repeat, so a model that is already up ends the call; otherwise each refresh would
    // add another one at the spawn point.
    if (_shownModel || !productModelSpawnPoint) return;
    _shownModel = ProductModelDisplay::Show(*_currentProductInfo, *productModelSpawnPoint,
                                            ProductModelDisplay::StorageScale, ProductModelDisplay::Lift);
}

void ShopStorageProductModel::SetLook(const std::shared_ptr<bw::Sprite>& sprite) {
    // With no child, or no image on the first child, the look is silently left alone.
    if (Node().ChildCount() == 0) return;
    if (auto* image = Node().Child(0).Owner().GetComponent<bw::Image>()) image->sprite = sprite;
}

std::shared_ptr<bw::Sprite> ShopStorageProductModel::LookSprite() const {
    if (Node().ChildCount() == 0) return nullptr;
    auto* image = Node().Child(0).Owner().GetComponent<bw::Image>();
    return image ? image->sprite : nullptr;
}

void ShopStorageProductModel::SetAvailableProductView() {
    SetLook(availableProductSprite);
}

void ShopStorageProductModel::SetActiveProductView() {
    SetLook(activeProductIcon);
}

void ShopStorageProductModel::SetClosedProductView() {
    SetLook(closedProductIcon);
}

void ShopStorageProductModel::EnableChooseProductButton() {
    if (bw::SceneObject* button = chooseProductButton.Get()) button->SetActive(true);
}

void ShopStorageProductModel::InvokeProductEvent() {
    if (_currentProductInfo) _currentProductInfo->SelectedEvent.Invoke();
}

void ShopStorageProductModel::SetActiveProduct() {
    if (_currentProductInfo)
        Grid().Container().SetActiveProduct(_currentProductInfo->TypeId(), _currentProductInfo->Id());
}

// Looks the preview up on each call instead of keeping a reference, and throws when the object or
// its component is absent.
void ShopStorageProductModel::UpdateCharacterView() {
    bw::SceneObject* preview = GetScene()->Find(ShopStorageCharacterView::ObjectName);
    auto* view = preview ? preview->GetComponent<ShopStorageCharacterView>() : nullptr;
    if (!view)
        throw Store::MissingArgumentError("Can't find ShopStorageCharacterView on StorageCharacterPreview");
    view->UpdateCharacterModel();
}

void ShopStorageProductModel::InitialAllProductsViewStatus() {
    Grid().InitialAllProductsViewStatus();
}

void ShopStorageProductModel::Fields(bw::FieldVisitor& v) {
    v("productModelSpawnPoint", productModelSpawnPoint);
    v("chooseProductButton", chooseProductButton);
    v("activeProductIcon", activeProductIcon);
    v("closedProductIcon", closedProductIcon);
    v("availableProductSprite", availableProductSprite);
}

}  // namespace Packages::Scripts::Runtime::NativeShop
