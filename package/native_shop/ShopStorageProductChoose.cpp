/*
 * Handles a tap on a storage cell by passing it to the cell's ShopStorageProductModel, which does
 * the work.
 */
#include "package/native_shop/ShopStorageProductChoose.h"

#include "package/store/MissingArgumentError.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

void ShopStorageProductChoose::OnStart() {
    TakeCell();
}

void ShopStorageProductChoose::TakeCell() {
    bw::SceneObject* parent = Owner().Parent();
    // The cell is the grandparent; a missing level leaves the reference empty.
    bw::SceneObject* cell = parent ? parent->Parent() : nullptr;
    _shopStorageProductModel = cell ? cell->GetComponent<ShopStorageProductModel>() : nullptr;
}

void ShopStorageProductChoose::ChooseCurrentProductCallback() {
    // Covers a call that arrives before OnStart has found the cell.
    if (!_shopStorageProductModel) TakeCell();
    ShopStorageProductModel* cell = _shopStorageProductModel.Get();
    if (!cell) throw Store::MissingArgumentError("ShopStorageProductChoose: there is no cell two levels up");
    cell->InvokeProductEvent();
    // Equipping comes before the character view update, because the preview picks its blade by
    // active status.
    cell->SetActiveProduct();
    cell->UpdateCharacterView();
    cell->InitialProductViewStatus();
    cell->InitialAllProductsViewStatus();
}

}  // namespace Packages::Scripts::Runtime::NativeShop
