/*
 * Binds a shelf cell to its product and keeps its look in step with the stored purchase and equip
 * state. OnStart finds the scene pieces and copies the product's ids; selecting, clicking and
 * buying rely on both, so they need a completed start. Clicks and purchases select through the
 * shelf, while a product already stored as active is selected by the cell itself.
 */
#include "package/store/ProductInit.h"

#include "package/store/MissingArgumentError.h"
#include "package/store/ShelfClass.h"
#include "package/store/ShopWrapper.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Outline.h"

namespace Packages::Scripts::Runtime::Store {
namespace {

bw::SceneObject* ChildNamed(const bw::SceneObject& parent, std::string_view name) {
    bw::SceneNode* node = parent.Node().Find(name);
    return node ? &node->Owner() : nullptr;
}

}  // namespace

void ProductInit::OnStart() {
    if (!_product) throw MissingArgumentError("Product not found");
    bw::SceneObject* parent = Owner().Parent();
    // The search begins at the parent, so a ShelfClass on the cell's own object is not considered.
    _shelf = parent ? static_cast<bw::Behaviour*>(parent->GetComponentInParent<ShelfClass>()) : nullptr;
    if (!_shelf) throw MissingArgumentError("Can't find ShelfClass in parent object");
    _container = GetScene()->FindObjectOf<ProductsContainer>();
    if (!_container) throw MissingArgumentError("Can't find Products\u0421ontainer");
    _lockedSprite = ChildNamed(Owner(), LockedImageName);
    if (!_lockedSprite) throw MissingArgumentError("Can't find locked sprite");
    _productObject = ChildNamed(Owner(), ProductObjectName);
    if (!_productObject) throw MissingArgumentError("Can't find product 3D object");

    _id = _product->Id();
    _groupId = _product->GroupId();
    _typeId = _product->TypeId();
    DetermineStatus();
}

ShelfClass* ProductInit::Shelf() const {
    // The downcast holds because OnStart stores nothing but a ShelfClass in _shelf.
    return static_cast<ShelfClass*>(&_shelf.Checked());
}

void ProductInit::OnEnabled() {
    // The listener captures this directly, so OnDisabled has to remove it; left in place, it would
    // also run twice per click after the next enable.
    if (auto* button = GetComponent<bw::Button>()) button->onClick.AddListener([this] { OnClicked(); });
}

void ProductInit::OnDisabled() {
    if (auto* button = GetComponent<bw::Button>()) button->onClick.RemoveAllListeners();
}

bool ProductInit::IsBought() const {
    // Asks the product rather than the copied ids, so it also answers before OnStart; without a
    // product the result is false.
    return _product && ShopWrapper::GetPurchaseStatus(_product->GroupId(), _product->Id());
}

bool ProductInit::IsSelected() const {
    const auto* outline = GetComponent<bw::Outline>();
    return outline && outline->Enabled();
}

void ProductInit::DetermineStatus() {
    const bool bought = ShopWrapper::GetPurchaseStatus(_groupId, _id);
    _productObject->SetActive(bought);
    _lockedSprite->SetActive(!bought);
    if (ShopWrapper::GetActiveStatus(_typeId, _id)) SelectProduct();
}

void ProductInit::SelectProduct() {
    if (auto* outline = GetComponent<bw::Outline>()) outline->SetEnabled(true);
    _container->SetActiveProduct(_typeId, _id);
    if (auto* animator = _productObject->GetComponent<bw::AnimationController>())
        animator->SetTrigger(SelectTrigger);
    _product->SelectedEvent.Invoke();
}

void ProductInit::DeselectProduct() {
    if (auto* outline = GetComponent<bw::Outline>()) outline->SetEnabled(false);
}

void ProductInit::OnClicked() {
    if (ShopWrapper::GetPurchaseStatus(_groupId, _id)) Shelf()->SelectProduct(_typeId, _id);
}

void ProductInit::HighlightOn() {
    if (auto* animator = GetComponent<bw::AnimationController>()) animator->SetTrigger(HighlightTrigger);
}

void ProductInit::Buy() {
    // Recorded first because DetermineStatus reads the purchase state back to choose between model
    // and lock.
    _container->SetBoughtProduct(_groupId, _id, true);
    DetermineStatus();
    Shelf()->SelectProduct(_typeId, _id);
}

}  // namespace Packages::Scripts::Runtime::Store
