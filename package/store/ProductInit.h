#pragma once
// One product cell of a store shelf. A bought product shows its model (the "3dObject"
// child), a locked one the lock picture (the "LockedSprite" child); the equipped product of
// each type carries the cell's outline. Tapping a bought cell equips it on every shelf; a
// tap on a locked cell does nothing. The cell's product is set by the shelf builder.

#include <memory>
#include <string>
#include <string_view>

#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Store {

class ShelfClass;

class ProductInit : public bw::Behaviour {
    BW_COMPONENT(ProductInit)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.ProductInit";
    static constexpr std::string_view ProductObjectName = "3dObject";
    static constexpr std::string_view LockedImageName = "LockedSprite";
    static constexpr std::string_view HighlightTrigger = "Highlight";
    static constexpr std::string_view SelectTrigger = "Select";

    ProductInit() = default;
    // A copy keeps its product and finds everything else at its own start.
    ProductInit(const ProductInit& other) : bw::Behaviour(other), _product(other._product) {}

    const std::shared_ptr<Product>& GetProduct() const { return _product; }
    void SetProduct(std::shared_ptr<Product> product) { _product = std::move(product); }

    // Shows the model or the lock by the stored purchase state; equips the cell when its
    // product is the active one of its type.
    void DetermineStatus();
    void OnClicked();
    void HighlightOn();
    // Marks the product bought in the catalogue, shows it and equips it on every shelf.
    void Buy();
    // Outlines the cell, makes the product the active one of its type, plays "Select" on the
    // model and raises the product's SelectedEvent.
    void SelectProduct();
    void DeselectProduct();

    bool IsBought() const;
    // Whether the outline is on.
    bool IsSelected() const;

    // Throws MissingArgumentError ("Product not found", "Can't find ShelfClass in parent
    // object", "Can't find ProductsСontainer", "Can't find locked sprite", "Can't find product
    // 3D object") when a piece is missing.
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Fields(bw::FieldVisitor& v) override { v("_product", _product); }

  private:
    ShelfClass* Shelf() const;

    int _id = 0;
    std::string _groupId;
    std::string _typeId;
    bw::Ref<bw::SceneObject> _productObject;
    bw::Ref<bw::SceneObject> _lockedSprite;
    // The shelf of the parent object (held as a behaviour: the shelf's header includes this one).
    bw::Ref<bw::Behaviour> _shelf;
    bw::Ref<ProductsContainer> _container;
    std::shared_ptr<Product> _product;
};

}  // namespace Packages::Scripts::Runtime::Store
