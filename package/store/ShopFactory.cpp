/*
 * Builds the store's shelves from the product catalogue: BuildShop clears the shelves of the last
 * build, walks the groups and has CreateShelf and CreateCell copy the two templates. The list of
 * shelves drives the layout, because its current size gives the next shelf its index, offset and
 * name and sets the width of the content. The order of calls therefore matters: the list must be
 * empty before the first new shelf, and a shelf must be entered before the next one is made.
 */
#include "package/store/ShopFactory.h"

#include <string>

#include "package/core/ChildObjectsFinder.h"
#include "package/store/MissingArgumentError.h"
#include "package/store/ProductInit.h"
#include "package/store/ShelfClass.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Store {

void ShopFactory::BuildShop() {
    // The checks come before the old shelves are destroyed, so a build that throws here leaves the
    // last set standing.
    bw::Scene* scene = GetScene();
    if (!scene) throw MissingArgumentError("ShopFactory: the store is not in a live scene");
    if (!_shelfObject)
        throw MissingArgumentError("ShopFactory: the shelf template (_shelfObject) is not set");
    if (!_productObject)
        throw MissingArgumentError("ShopFactory: the cell template (_productObject) is not set");
    _container = scene->FindObjectOf<ProductsContainer>();
    if (!_container) throw MissingArgumentError("Products\u0421ontainer not found");

    for (const bw::Ref<bw::SceneObject>& shelf : _shelfs) {
        if (bw::SceneObject* old = shelf.Get()) bw::DestroyImmediate(*old);
    }
    _shelfs.clear();
    _products = _container->Products();
    _shopScrolRect = GetComponent<bw::UiRect>();

    for (const std::string& group : _container->GroupId()) {
        if (group == PrizeGroupId) continue;
        bw::SceneObject* shelf = &CreateShelf();
        int onShelf = 0;
        for (const std::shared_ptr<Product>& product : _products) {
            if (!product || product->GroupId() != group) continue;
            // A full shelf is noticed only when another product arrives: 20 products give shelves
            // of 9, 9 and 2, and exactly 9 leave no empty shelf behind.
            if (onShelf == MaxitemOnOneScreen) {
                shelf = &CreateShelf();
                onShelf = 0;
            }
            CreateCell(product, *shelf);
            ++onShelf;
        }
    }
}

bw::SceneObject& ShopFactory::CreateShelf() {
    bw::SceneObject* parent = _shelfObject->Parent();
    bw::SceneObject& shelf =
        parent ? bw::Instantiate(*_shelfObject, *parent) : bw::Instantiate(*_shelfObject, *GetScene());
    // The new shelf is not in the list yet, so the size is its index: the first gets offset 0, the
    // third 2 * 820 = 1640, added to the template's own position.
    const float offset = static_cast<float>(_shelfs.size()) * WidthOfOneShelf;
    if (bw::UiRect* rect = shelf.GetComponent<bw::UiRect>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + bw::Vec2{offset, 0.0f});
    } else {
        shelf.Node().SetLocalPosition(shelf.Node().LocalPosition() + bw::Vec3{offset, 0.0f, 0.0f});
    }
    if (auto* shelfClass = shelf.GetComponent<ShelfClass>()) shelfClass->SetFirstShelf(_shelfs.empty());
    shelf.SetName(std::string(ShelfNamePrefix) + std::to_string(_shelfs.size()));
    shelf.SetActive(true);
    _shelfs.emplace_back(shelf);
    if (_shelfs.size() > 1) {
        if (bw::UiRect* content = _shopScrolRect.Get()) {
            // Three shelves put the right edge at 2 * 820 = 1640. The y value is read back so that
            // only the width changes.
            const float right = static_cast<float>(_shelfs.size() - 1) * WidthOfOneShelf;
            content->SetOffsetMax({right, content->OffsetMax().y});
        }
    }
    return shelf;
}

void ShopFactory::CreateCell(const std::shared_ptr<Product>& product, bw::SceneObject& shelf) {
    bw::SceneObject& cell = bw::Instantiate(*_productObject, shelf);
    // The product is handed over before the cell is switched on, so an active cell already has its
    // data.
    if (auto* init = cell.GetComponent<ProductInit>()) init->SetProduct(product);
    cell.SetActive(true);
    if (!product->Object3D()) return;
    bw::SceneNode* holder = cell.Node().Find(ProductInit::ProductObjectName);
    if (!holder) return;  // the cell reports its missing model holder when it starts
    bw::SceneObject& model = bw::Instantiate(*product->Object3D(), holder->Owner());
    model.Node().SetLocalPosition(product->Object3DPosition());
    model.Node().SetLocalEulerAngles(product->Object3DRotation());
    model.Node().SetLocalScale(product->Object3DScale());
    for (bw::SceneObject* part : ScreenUtils::ChildObjectsFinder::FindDeepChildren(model))
        part->SetLayer(bw::Layers::UI);
}

void ShopFactory::Fields(bw::FieldVisitor& v) {
    v("_shelfs", _shelfs);
    v("_products", _products);
    v("_shelfObject", _shelfObject);
    v("_productObject", _productObject);
}

void ShopFactory::Operations(bw::OperationVisitor& v) {
    v(BuildShopCommand, [this] { BuildShop(); });
}

}  // namespace Packages::Scripts::Runtime::Store
