/*
 * Prices product groups and keeps each product's bought and active marks, written both to
 * ShopWrapper and to lists that run parallel to `_products`. Queries about those marks go to
 * ShopWrapper, not to the lists; the lists supply the first-run defaults. Methods that change
 * marks check list lengths and empty entries before their first write, so a badly fitted catalogue
 * throws instead of being half applied. UpdateGroups rebuilds the derived lists from `_products`,
 * and OnEnabled seeds ShopWrapper once before raising the events of the active products.
 */
#include "package/store/ProductsContainer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "package/store/ICurrentProductCos.h"
#include "package/store/ProductsContainerError.h"
#include "package/store/ShopWrapper.h"

namespace Packages::Scripts::Runtime::Store {
namespace {

// These names serve the error messages only: they tell the designer which list the short one has
// to match.
constexpr std::string_view PerProduct = "_products";
constexpr std::string_view PerGroup = "_groupId";

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace

// A list of 2 entries passes for index 1 and throws for index 2. Longer lists pass, since only the
// needed index is compared.
void ProductsContainer::RequireEntry(std::size_t size, std::size_t index, std::string_view list,
                                     std::string_view runsLike) {
    if (index < size) return;
    throw ProductsContainerError("ProductsContainer: " + std::string(list) + " has " + std::to_string(size) +
                                 " entries but entry " + std::to_string(index) +
                                 " is needed (it runs parallel to " + std::string(runsLike) + ")");
}

void ProductsContainer::RequirePerProduct(std::size_t size, std::string_view list) const {
    // Checking the last index covers all the smaller ones: with 3 products the list needs an entry
    // at 2. The empty test comes first because `size() - 1` would wrap round to a huge index for
    // an empty catalogue.
    if (!_products.empty()) RequireEntry(size, _products.size() - 1, list, PerProduct);
}

// Covers both ways an entry can be unusable, out of range or null. Callers also run it over the
// whole list just for its throw, after which they dereference `_products[j]` directly.
const Product& ProductsContainer::ProductAt(std::size_t index) const {
    RequireEntry(_products.size(), index, PerProduct, PerProduct);
    const std::shared_ptr<Product>& product = _products[index];
    if (!product) {
        throw ProductsContainerError("ProductsContainer: _products entry " + std::to_string(index) +
                                     " is empty");
    }
    return *product;
}

bool ProductsContainer::IsProductAvailable(std::string_view groupId, int id) const {
    return ShopWrapper::GetPurchaseStatus(groupId, id);
}

bool ProductsContainer::IsProductActive(std::string_view typeId, int id) const {
    return ShopWrapper::GetActiveStatus(typeId, id);
}

void ProductsContainer::SetBoughtProduct(std::string_view groupId, int id, bool value) {
    // Indices are gathered before anything is written, so an unknown group or id ends with no
    // change. Matching goes by id alone, and an empty entry anywhere in `_products` throws here.
    std::vector<std::size_t> groups;
    for (std::size_t g = 0; g < _groupId.size(); ++g) {
        if (_groupId[g] == groupId) groups.push_back(g);
    }
    if (groups.empty()) return;
    std::vector<std::size_t> matches;
    for (std::size_t j = 0; j < _products.size(); ++j) {
        if (ProductAt(j).Id() == id) matches.push_back(j);
    }
    // Every entry the operation writes is checked first, so a short list changes nothing.
    for (std::size_t j : matches)
        RequireEntry(_pruductIsBought.size(), j, "_pruductIsBought", PerProduct);

    for (std::size_t g : groups) {
        for (std::size_t j : matches) {
            // The counter is read afresh on each pass, so every match adds one: two entries
            // sharing the id take a step of 5 to 7. At INT_MAX it stays put, because adding one
            // would be signed overflow.
            const int step = ShopWrapper::GetGroupCostCurrentStep(groupId);
            ShopWrapper::SetGroupCostStep(groupId, step == INT_MAX ? step : step + 1);
            ShopWrapper::SetPurchaseStatus(_groupId[g], id, value);
            _pruductIsBought[j] = value;
        }
    }
}

void ProductsContainer::SetActiveProduct(std::string_view typeId, int id) {
    if (std::find(_typeId.begin(), _typeId.end(), typeId) == _typeId.end()) return;
    // This pass runs only for its throw; the loop below writes as it goes and could not undo its
    // earlier writes.
    for (std::size_t j = 0; j < _products.size(); ++j)
        ProductAt(j);
    RequirePerProduct(_pruductIsActive.size(), "_pruductIsActive");

    for (std::size_t j = 0; j < _products.size(); ++j) {
        const int productId = _products[j]->Id();
        if (productId == id) {
            ShopWrapper::SetActiveStatus(typeId, id, true);
            _pruductIsActive[j] = true;
            // Raised from inside the loop, so when listeners run, the products after this one have
            // not had their marks cleared yet.
            if (OnSetActiveProduct.HasSubscribers()) OnSetActiveProduct.Invoke(id);
        } else {
            ShopWrapper::SetActiveStatus(typeId, productId, false);
            _pruductIsActive[j] = false;
        }
    }
}

// Leaves the entry of `id` exactly as it was, active or not. Unlike SetActiveProduct it does not
// look `typeId` up in `_typeId` and raises no event.
void ProductsContainer::SetDisactiveProduct(std::string_view typeId, int id) {
    for (std::size_t j = 0; j < _products.size(); ++j)
        ProductAt(j);
    RequirePerProduct(_pruductIsActive.size(), "_pruductIsActive");

    for (std::size_t j = 0; j < _products.size(); ++j) {
        const int productId = _products[j]->Id();
        if (productId == id) continue;
        ShopWrapper::SetActiveStatus(typeId, productId, false);
        _pruductIsActive[j] = false;
    }
}

// A cost controller takes precedence over the price lists. A group whose controller reference is
// empty falls through to the linear formula, yet `_groupCostController` must still have an entry
// for it.
int ProductsContainer::GetCost(std::string_view groupId) const {
    for (std::size_t g = 0; g < _groupId.size(); ++g) {
        if (_groupId[g] != groupId) continue;
        RequireEntry(_groupCostController.size(), g, "_groupCostController", PerGroup);
        bw::SceneObject* controllerObject = _groupCostController[g].Get();
        if (!controllerObject) continue;
        auto* controller = controllerObject->GetComponent<ICurrentProductCos>();
        if (!controller) {
            throw ProductsContainerError("ProductsContainer: the cost controller " +
                                         Quoted(controllerObject->Name()) + " of group " + Quoted(groupId) +
                                         " carries no ICurrentProductCos");
        }
        return controller->GetCurrentCost(ShopWrapper::GetGroupCostCurrentStep(groupId));
    }

    const auto found = std::find(_groupId.begin(), _groupId.end(), groupId);
    if (found == _groupId.end()) return 0;
    const auto g = static_cast<std::size_t>(found - _groupId.begin());
    RequireEntry(_groupStartCost.size(), g, "_groupStartCost", PerGroup);
    RequireEntry(_groupCostStep.size(), g, "_groupCostStep", PerGroup);
    RequireEntry(_groupMaxCost.size(), g, "_groupMaxCost", PerGroup);

    // Wide arithmetic, so a huge purchase count caps at the max instead of wrapping round to
    // a negative price.
    const std::int64_t purchases = ShopWrapper::GetCostStep(groupId);
    // With start 100, step 50 and max 300, three purchases give 250, while five give 350 and are
    // capped at 300.
    const std::int64_t cost = std::int64_t{_groupStartCost[g]} + std::int64_t{_groupCostStep[g]} * purchases;
    const std::int64_t max = _groupMaxCost[g];
    // The cap already keeps the result within int from above; the lower bound matters when a
    // negative step drives the sum below INT_MIN, where the cast would lose the value.
    return static_cast<int>(std::max<std::int64_t>(std::min(cost, max), INT_MIN));
}

std::string ProductsContainer::GetGroupTitle(std::string_view groupId) const {
    const auto found = std::find(_groupId.begin(), _groupId.end(), groupId);
    if (found == _groupId.end()) return std::string(UnknownGroupTitle);
    const auto g = static_cast<std::size_t>(found - _groupId.begin());
    RequireEntry(_groupTitles.size(), g, "_groupTitles", PerGroup);
    const bw::Text* title = _groupTitles[g].Get();
    return title ? title->text : std::string(UnknownGroupTitle);
}

bool ProductsContainer::AreProductsWithSameId() const {
    for (std::size_t i = 0; i < _products.size(); ++i) {
        for (std::size_t j = 0; j < _products.size(); ++j) {
            // Compares addresses as well as ids, so one asset listed twice is not reported. Empty
            // entries are skipped rather than thrown on.
            const Product* a = _products[i].get();
            const Product* b = _products[j].get();
            if (a && b && a != b && a->Id() == b->Id()) return true;
        }
    }
    return false;
}

// `_products` and `_groupLast` are kept: the first is the source UpdateGroups rebuilds the other
// lists from.
void ProductsContainer::ClearValues() {
    _groupCostController.clear();
    _groupId.clear();
    _productsGroup.clear();
    _typeId.clear();
    _productsId.clear();
    _pruductIsActive.clear();
    _pruductIsBought.clear();
    _groupStartCost.clear();
    _groupCostStep.clear();
    _groupMaxCost.clear();
    _groupCostCurrentStep.clear();
    _groupTitles.clear();
}

void ProductsContainer::UpdateGroups() {
    // Must come before ClearValues, otherwise an empty entry would throw after the designer's
    // lists were already gone.
    for (std::size_t j = 0; j < _products.size(); ++j)
        ProductAt(j);
    ClearValues();
    for (const std::shared_ptr<Product>& product : _products) {
        // Groups are listed in order of first appearance, and the title and controller lists grow
        // in the same step to stay parallel to `_groupId`. Both start as unset references, to be
        // wired again after each rebuild.
        if (std::find(_groupId.begin(), _groupId.end(), product->GroupId()) == _groupId.end()) {
            _groupId.push_back(product->GroupId());
            _groupTitles.emplace_back();
            _groupCostController.emplace_back();
        }
        if (std::find(_typeId.begin(), _typeId.end(), product->TypeId()) == _typeId.end()) {
            _typeId.push_back(product->TypeId());
        }
        _pruductIsBought.push_back(false);
        _pruductIsActive.push_back(false);
        _productsGroup.push_back(product->GroupId());
        _productsId.push_back(product->Id());
        // One price entry per product, as the designer's tool has always made them; a price
        // reads the entry at its group's index.
        _groupStartCost.push_back(0);
        _groupCostStep.push_back(0);
        _groupMaxCost.push_back(0);
        _groupCostCurrentStep.push_back(1);
    }
    UpdateProductsValues();
}

void ProductsContainer::UpdateProductsValues() {
    for (std::size_t j = 0; j < _products.size(); ++j)
        ProductAt(j);
    RequirePerProduct(_pruductIsActive.size(), "_pruductIsActive");
    RequirePerProduct(_pruductIsBought.size(), "_pruductIsBought");

    // Only products whose group is in `_groupId` are reset. The purchase counters of the groups
    // are not touched.
    for (const std::string& group : _groupId) {
        for (std::size_t j = 0; j < _products.size(); ++j) {
            const Product& product = *_products[j];
            if (product.GroupId() != group) continue;
            ShopWrapper::SetPurchaseStatus(group, product.Id(), false);
            ShopWrapper::SetActiveStatus(product.TypeId(), product.Id(), false);
            _pruductIsActive[j] = false;
            _pruductIsBought[j] = false;
        }
    }
}

void ProductsContainer::SetValuesFromEditor() {
    // The length of `_pruductIsBought` sets the range: a shorter list leaves the later products
    // alone, a longer one throws in ProductAt. Everything is checked before the second loop
    // writes.
    for (std::size_t i = 0; i < _pruductIsBought.size(); ++i) {
        ProductAt(i);
        RequireEntry(_pruductIsActive.size(), i, "_pruductIsActive", PerProduct);
    }

    for (std::size_t i = 0; i < _pruductIsBought.size(); ++i) {
        const Product& product = *_products[i];
        ShopWrapper::SetPurchaseStatus(product.GroupId(), product.Id(), _pruductIsBought[i]);
        // Bought marks are written either way, but active ones only when true, so a false default
        // does not clear a mark already stored.
        if (_pruductIsActive[i]) ShopWrapper::SetActiveStatus(product.TypeId(), product.Id(), true);
    }
    for (const std::string& group : _groupId)
        ShopWrapper::SetGroupCostStep(group, 0);
}

void ProductsContainer::OnEnabled() {
    if (ShopWrapper::FirstTimeShopOpened()) {
        SetValuesFromEditor();
        // Comes after the defaults are applied, so a throw from SetValuesFromEditor skips it.
        ShopWrapper::SetFirstTimeShopOpened();
    }
    _reapplying = true;
    // Lowers the flag on every way out, including a throw from ProductAt or from a listener;
    // otherwise IsReapplying would stay true.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_reapplying};
    for (std::size_t j = 0; j < _products.size(); ++j) {
        // Checked one at a time, so an empty entry stops the loop after the events of earlier
        // products have been raised.
        const Product& product = ProductAt(j);
        if (ShopWrapper::GetActiveStatus(product.TypeId(), product.Id()))
            _products[j]->SelectedEvent.Invoke();
    }
}

// `_reapplying` is left out because it holds only while OnEnabled runs.
void ProductsContainer::Fields(bw::FieldVisitor& v) {
    v("_groupStartCost", _groupStartCost);
    v("_groupCostStep", _groupCostStep);
    v("_groupMaxCost", _groupMaxCost);
    v("_groupCostCurrentStep", _groupCostCurrentStep);
    v("_groupCostController", _groupCostController);
    v("_products", _products);
    v("_productsGroup", _productsGroup);
    v("_groupId", _groupId);
    v("_typeId", _typeId);
    v("_productsId", _productsId);
    v("_pruductIsActive", _pruductIsActive);
    v("_pruductIsBought", _pruductIsBought);
    v("_groupTitles", _groupTitles);
    v("_groupLast", _groupLast);
}

// UpdateProductsValues has no command of its own; "Update values" reaches it through UpdateGroups.
// The callbacks capture `this`, so they must not be called after the component is gone.
void ProductsContainer::Operations(bw::OperationVisitor& v) {
    v(UpdateValuesCommand, [this] { UpdateGroups(); });
    v(ClearValuesCommand, [this] { ClearValues(); });
    v(SetValuesFromEditorCommand, [this] { SetValuesFromEditor(); });
}

}  // namespace Packages::Scripts::Runtime::Store
