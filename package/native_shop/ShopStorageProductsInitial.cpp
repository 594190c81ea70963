/*
 * Builds the storage grid from the catalogue and keeps references to its cells. Each enable runs
 * UpdateContentStatus, which drops the old content, looks up the catalogue and lets
 * InitialProducts fill a new content object. The cells then choose their own look, and
 * InitialAllProductsViewStatus repeats that choice for the cells that still exist.
 */
#include "package/native_shop/ShopStorageProductsInitial.h"

#include "package/native_shop/CatalogueLookup.h"
#include "package/native_shop/ShopStorageProductModel.h"
#include "package/store/MissingArgumentError.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRect.h"

namespace Packages::Scripts::Runtime::NativeShop {

// Only the editor-set values are copied. Catalogue, content and cells stay empty until the copy is
// enabled and builds its own.
ShopStorageProductsInitial::ShopStorageProductsInitial(const ShopStorageProductsInitial& other)
    : bw::Behaviour(other),
      productContainerName(other.productContainerName),
      targetTypeId(other.targetTypeId),
      scrollPanel(other.scrollPanel),
      contentView(other.contentView),
      productView(other.productView) {}

void ShopStorageProductsInitial::OnEnabled() {
    UpdateContentStatus();
}

std::vector<ShopStorageProductModel*> ShopStorageProductsInitial::ProductsView() const {
    std::vector<ShopStorageProductModel*> cells;
    for (const bw::Ref<bw::Behaviour>& cell : _productsView) {
        // Cells destroyed in the meantime are skipped, so the result can be shorter than the
        // stored list.
        if (cell) cells.push_back(static_cast<ShopStorageProductModel*>(cell.Get()));
    }
    return cells;
}

void ShopStorageProductsInitial::UpdateContentStatus() {
    if (bw::SceneObject* old = _newContentView.Get()) {
        // Switched off first, so the old content is out of view whenever Destroy actually removes
        // it.
        old->SetActive(false);
        bw::Destroy(*old);
    }
    _newContentView = nullptr;
    _productsView.clear();
    // Must come before InitialProducts, which reads the catalogue through Container().
    _container = &CatalogueLookup::On(*GetScene(), productContainerName);
    InitialProducts();
}

void ShopStorageProductsInitial::InitialProducts() {
    bw::SceneObject& panel = scrollPanel.Checked();
    bw::SceneObject& content = bw::Instantiate(contentView.Checked(), panel);
    content.SetActive(true);
    if (auto* rect = content.GetComponent<bw::UiRect>())
        rect->SetAnchoredPosition({OptimalRectPositionX, 0.0f});
    _newContentView = &content;
    for (const std::shared_ptr<Store::Product>& product : Container().Products()) {
        // Empty catalogue entries and products of other types get no cell.
        if (!product || product->TypeId() != targetTypeId) continue;
        bw::SceneObject& cellObject = bw::Instantiate(productView.Checked(), content);
        auto* cell = cellObject.GetComponent<ShopStorageProductModel>();
        if (!cell)
            throw Store::MissingArgumentError(
                "ShopStorageProductsInitial: the cell carries no ShopStorageProductModel");
        // The product goes in before the cell is switched on, because the cell's OnStart reads it
        // to choose the first look.
        cell->SetCurrentProductInfo(product);
        cellObject.SetActive(true);
        _productsView.emplace_back(static_cast<bw::Behaviour*>(cell));
    }
    UpdateScrollContent(content);
}

void ShopStorageProductsInitial::UpdateScrollContent(bw::SceneObject& content) {
    // A panel without a scroll view is accepted and left as it is.
    if (auto* view = scrollPanel.Checked().GetComponent<bw::ScrollView>())
        view->content = content.GetComponent<bw::UiRect>();
}

void ShopStorageProductsInitial::InitialAllProductsViewStatus() {
    for (ShopStorageProductModel* cell : ProductsView())
        cell->InitialProductViewStatus();
}

void ShopStorageProductsInitial::Fields(bw::FieldVisitor& v) {
    v("productContainerName", productContainerName);
    v("targetTypeId", targetTypeId);
    v("scrollPanel", scrollPanel);
    v("contentView", contentView);
    v("productView", productView);
}

}  // namespace Packages::Scripts::Runtime::NativeShop
