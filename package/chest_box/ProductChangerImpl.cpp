/*
 * Picks a prize by trying three sources in turn, each used only when the one before returns
 * nothing, and remembers the result. Ownership stays with the catalogue: the chooser keeps just a
 * weak reference, so a choice lasts as long as its product exists. Purchase status is asked afresh
 * during each search and plays no part once a choice is made.
 */
#include "package/chest_box/ProductChangerImpl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "package/core/RuntimeUtils.h"
#include "package/reward_ui/DiamondPrize.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

using Store::ShopWrapper;

namespace {

bool IsBought(const Store::Product& product) {
    return ShopWrapper::GetPurchaseStatus(product.GroupId(), product.Id());
}

}  // namespace

ProductChangerImpl::ProductChangerImpl(Store::ProductsContainer& productsContainer,
                                       ChestBoxSettings& specifiedProducts)
    : _productsContainer(productsContainer), _specifiedProducts(specifiedProducts) {
    if (!_specifiedProducts)
        throw std::invalid_argument("The prize chooser's settings must be a component of a scene object");
}

std::shared_ptr<Store::Product> ProductChangerImpl::Product() {
    UpdateProduct();
    return _currentProduct.lock();
}

void ProductChangerImpl::UpdateProduct() {
    // Only the product's existence is tested. A prize bought after it was chosen is still
    // returned, so a caller that grants it and reads it again gets the same product.
    if (!_currentProduct.expired()) return;
    std::shared_ptr<Store::Product> chosen = FromSpecifiedIds();
    if (!chosen) chosen = FromSpecifiedGroups();
    if (!chosen) chosen = GetDiamondPrize();
    _currentProduct = chosen;
}

// The catalogue drives the search and the ids only filter it. With ids {7, 3} and a catalogue of
// 3, 5, 7, the result is 3, or 7 once 3 is bought. An empty id list gives nullptr.
std::shared_ptr<Store::Product> ProductChangerImpl::FromSpecifiedIds() const {
    const std::vector<int>& ids = _specifiedProducts->SpecifiedProductId();
    for (const auto& product : _productsContainer->Products()) {
        if (!product || IsBought(*product)) continue;
        if (std::find(ids.begin(), ids.end(), product->Id()) != ids.end()) return product;
    }
    return nullptr;
}

// Here the settings' list drives the search. With groups {B, A} and a catalogue of A1, B1, the
// result is B1; A1 is reached only when B has nothing left to win.
std::shared_ptr<Store::Product> ProductChangerImpl::FromSpecifiedGroups() const {
    const auto& products = _productsContainer->Products();
    for (const std::string& group : _specifiedProducts->SpecifiedGroupId()) {
        for (const auto& product : products) {
            if (product && product->GroupId() == group && !IsBought(*product)) return product;
        }
    }
    return nullptr;
}

std::shared_ptr<Store::Product> ProductChangerImpl::GetDiamondPrize() const {
    // There is no purchase check, so this prize can be given again and again. The result is used
    // without a null test because GetProductByID does not return when the id is missing.
    std::shared_ptr<Store::Product> prize = GetProductByID(_specifiedProducts->DefaultPrizeId());
    const int reward = _specifiedProducts->RewardForDefaultPrize();
    // The label is set on the model itself, so every copy shown of it carries the amount.
    RewardUI::DiamondPrize* label =
        prize->Object3D() ? prize->Object3D()->Root().GetComponentInChildren<RewardUI::DiamondPrize>(true)
                          : nullptr;
    // Without a label the prize is still returned, so the chest has something to show; only the
    // amount is lost, and that is logged.
    if (label) {
        label->SetReward(reward);
    } else {
        bw::Log::Error("The default prize product with id " + std::to_string(prize->Id()) +
                       " has no DiamondPrize on its model; its " + std::to_string(reward) +
                       " diamonds cannot be shown or paid");
    }
    return prize;
}

std::shared_ptr<Store::Product> ProductChangerImpl::GetProductByID(int id) const {
    for (const auto& product : _productsContainer->Products()) {
        if (product && product->Id() == id) return product;
    }
    // LogAndCrash does not come back, which is why no return follows.
    UtilsPackage::RuntimeUtils::LogAndCrash("Product with id " + std::to_string(id) + " does not exists");
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
