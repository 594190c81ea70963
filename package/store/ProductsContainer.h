#pragma once
// The product catalogue of a scene: every product in display order, the group prices and
// titles, and the designer's first-run defaults, as parallel editor-set lists (per-product
// lists indexed like `_products`, per-group lists like `_groupId`). It prices groups, marks
// products bought and active through ShopWrapper, and on every enable re-applies the
// equipped products by raising their SelectedEvent.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "package/store/IProductsContainer.h"
#include "package/store/Product.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::Store {

class ProductsContainer : public bw::Behaviour, public IProductsContainer {
    BW_COMPONENT(ProductsContainer)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.ProductsContainer";
    static constexpr std::string_view UnknownGroupTitle = "Unknown group";
    // Editor commands, callable by name.
    static constexpr std::string_view UpdateValuesCommand = "Update values";
    static constexpr std::string_view ClearValuesCommand = "Clear values";
    static constexpr std::string_view SetValuesFromEditorCommand = "Set values from Editor";

    const std::vector<std::shared_ptr<Product>>& Products() const { return _products; }
    const std::vector<std::string>& GroupId() const { return _groupId; }

    // True when the product is bought.
    bool IsProductAvailable(std::string_view groupId, int id) const;
    bool IsProductActive(std::string_view typeId, int id) const;
    // Marks a product bought (or not) and counts one more purchase in its group, on every
    // call. An unknown group or id changes nothing.
    void SetBoughtProduct(std::string_view groupId, int id, bool value);
    // Makes `id` the only active product of the type and raises OnSetActiveProduct(id). An
    // unknown type changes nothing. The product's SelectedEvent is left to the caller.
    void SetActiveProduct(std::string_view typeId, int id);
    // Clears the active mark, under `typeId`, of every product other than `id`.
    void SetDisactiveProduct(std::string_view typeId, int id);
    // min(start + step × purchases, max), or the group's cost controller's price; 0 for an
    // unknown group.
    int GetCost(std::string_view groupId) const;
    // The current text of the group's title element; "Unknown group" when there is none.
    std::string GetGroupTitle(std::string_view groupId) const;
    // Whether two different product assets share an Id (a designer check).
    bool AreProductsWithSameId() const;

    // Editor commands: "Update values", "Clear values", "Set values from Editor".
    void UpdateGroups();
    void ClearValues();
    void SetValuesFromEditor();
    // Wipes the stored bought and active state of every product (part of "Update values").
    void UpdateProductsValues();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;
    // Re-applies every equipped product by raising its SelectedEvent.
    void OnEnabled() override;
    // True while OnEnabled re-applies the equipped products: a listener of SelectedEvent
    // tells a product put back on at start-up from one given just now.
    bool IsReapplying() const { return _reapplying; }

  private:
    const Product& ProductAt(std::size_t index) const;
    // Throws ProductsContainerError when `list` has no entry at `index`.
    static void RequireEntry(std::size_t size, std::size_t index, std::string_view list,
                             std::string_view runsLike);
    void RequirePerProduct(std::size_t size, std::string_view list) const;

    std::vector<int> _groupStartCost;
    std::vector<int> _groupCostStep;
    std::vector<int> _groupMaxCost;
    std::vector<int> _groupCostCurrentStep;
    std::vector<bw::Ref<bw::SceneObject>> _groupCostController;
    std::vector<std::shared_ptr<Product>> _products;
    std::vector<std::string> _productsGroup;
    std::vector<std::string> _groupId;
    std::vector<std::string> _typeId;
    std::vector<int> _productsId;
    std::vector<bool> _pruductIsActive;
    std::vector<bool> _pruductIsBought;
    std::vector<bw::Ref<bw::Text>> _groupTitles;
    std::vector<bw::Ref<bw::Text>> _groupLast;
    bool _reapplying = false;
};

}  // namespace Packages::Scripts::Runtime::Store
