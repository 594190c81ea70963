/*
 * Gathers a shelf's cells at start, takes over the shared title and random button when made
 * active, and sells a randomly drawn locked product. GetRandomItem checks the price and locks the
 * buttons, RandomUnlock highlights cells and then pays, and SetActiveCloseButton gives the
 * controls back. While _lotteryRunning is set, no second draw starts and the random button stays
 * off. OnStart has to run first, since it fills in the title, price label and wallet that the rest
 * reads.
 */
#include "package/store/ShelfClass.h"

#include <charconv>

#include "package/store/GlobalDiamonds.h"
#include "package/store/MissingArgumentError.h"
#include "package/store/ShopScrolling.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::Store {

ShelfClass::ShelfClass(const ShelfClass& other)
    : bw::Behaviour(other),
      _getRandomButton(other._getRandomButton),
      _closeButton(other._closeButton),
      _groupTitleText(other._groupTitleText),
      _firstShelf(other._firstShelf) {}

void ShelfClass::OnStart() {
    bw::Scene& scene = *GetScene();
    _container = scene.FindObjectOf<ProductsContainer>();
    if (!_container) throw MissingArgumentError("Products\u0421ontainer not found");
    // The price label is found by name under the random button, so renaming that child makes the
    // start throw.
    bw::SceneNode* costNode = _getRandomButton ? _getRandomButton->Node().Find(CostTextName) : nullptr;
    _costText = costNode ? costNode->Owner().GetComponent<bw::Text>() : nullptr;
    if (!_costText) throw MissingArgumentError("Cost text component not found");
    _gameDiamondsNumber = &GlobalDiamonds::RequireWallet(scene);

    AllProducts.clear();
    for (ProductInit* cell : scene.FindObjectsOf<ProductInit>())
        AllProducts.emplace_back(cell);
    Products.clear();
    for (ProductInit* cell : Owner().GetComponentsInChildren<ProductInit>())
        Products.emplace_back(cell);

    // The first cell's product alone decides the title, so the cells of a shelf should share one
    // group.
    if (!Products.empty() && Products.front()->GetProduct())
        _groupTitle = _container->GetGroupTitle(Products.front()->GetProduct()->GroupId());
    scrolling = scene.FindObjectOf<ShopScrolling>();
}

void ShelfClass::OnEnabled() {
    StartRoutine(ActivateAfterDelay());
}

void ShelfClass::OnDisabled() {
    // A lottery cut short by closing the screen sells nothing and leaves nothing locked.
    if (!_lotteryRunning) return;
    _lotteryRunning = false;
    if (_closeButton) _closeButton->interactable = true;
}

bw::Routine ShelfClass::ActivateAfterDelay() {
    co_await bw::Wait::Seconds(ActivateDelaySeconds);
    // Other shelves take the title and button only when SetShelfActive is called on them.
    if (_firstShelf) SetShelfActive();
}

void ShelfClass::SetShelfActive() {
    if (_groupTitleText) _groupTitleText->text = _groupTitle;
    if (!_getRandomButton) return;
    // The button is shared between shelves. Without this, one click would also start a draw on the
    // shelf that had it before.
    _getRandomButton->onClick.RemoveAllListeners();
    // The button outlives any one shelf (a rebuilt strip destroys its shelves).
    _getRandomButton->onClick.AddListener([self = bw::Ref<ShelfClass>(this)] {
        if (ShelfClass* shelf = self.Get()) shelf->GetRandomItem();
    });
    RefreshRandomButton();
}

// The whole label must be digits: "250" gives 250, while "250 ", "+5", "1,000", a negative or an
// overflowing number is refused. Do not use `price` after a false return, as "12a" leaves 12 in
// it.
bool ShelfClass::ReadPrice(int& price) const {
    const bw::Text* label = _costText.Get();
    if (!label || label->text.empty()) return false;
    const std::string& text = label->text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    return error == std::errc() && end == text.data() + text.size() && price >= 0;
}

void ShelfClass::RefreshRandomButton() {
    if (!_getRandomButton) return;
    int price = 0;
    const bool payable = ReadPrice(price) && _gameDiamondsNumber && _gameDiamondsNumber->CanPay(price);
    _getRandomButton->interactable = !_lotteryRunning && payable && !DisabledProducts().empty();
}

std::vector<bw::Ref<ProductInit>> ShelfClass::DisabledProducts() const {
    std::vector<bw::Ref<ProductInit>> locked;
    for (const bw::Ref<ProductInit>& cell : Products) {
        if (cell && !cell->IsBought()) locked.push_back(cell);
    }
    return locked;
}

void ShelfClass::GetRandomItem() {
    if (_lotteryRunning) return;
    int price = 0;
    if (!ReadPrice(price)) {
        bw::Log::Error("ShelfClass '" + Owner().Name() + "': the random button's price '" +
                       (_costText ? _costText->text : std::string()) + "' is not a whole number of diamonds");
        return;
    }
    // The button may have been enabled on an older balance, so its conditions are tested again
    // before anything is locked.
    if (DisabledProducts().empty() || !_gameDiamondsNumber || !_gameDiamondsNumber->CanPay(price)) {
        RefreshRandomButton();
        return;
    }
    // Raised before the routine starts, so another call returns at the top.
    _lotteryRunning = true;
    _getRandomButton->interactable = false;
    if (_closeButton) _closeButton->interactable = false;
    StartRoutine(RandomUnlock(price));
}

bw::Routine ShelfClass::RandomUnlock(int price) {
    // The candidates stay fixed for the whole draw, and the indexing below relies on GetRandomItem
    // having refused an empty list.
    const std::vector<bw::Ref<ProductInit>> locked = DisabledProducts();
    if (scrolling) scrolling->EnableScrolling(false);

    const int n = static_cast<int>(locked.size());
    // Each highlight costs 1 and the loop runs while the budget is not negative. Three locked
    // products give about 4.46, so 5 highlights in 0.5 s; a single one gives 1.0, so 2 highlights.
    float budget = n > 1 ? static_cast<float>(n) * TimeIncreaseRatio : 1.0f;
    int last = 0;
    while (budget >= 0.0f) {
        co_await bw::Wait::Seconds(HighlightSeconds);
        int r = bw::Random::Range(0, n);
        // Redraws so that the highlight moves on every step. With one candidate the redraw could
        // never differ and would loop forever, hence the n > 1 test.
        while (n > 1 && r == last)
            r = bw::Random::Range(0, n);
        if (ProductInit* cell = locked[r].Get()) cell->HighlightOn();
        last = r;
        budget -= 1.0f;
    }

    // The cell highlighted last is the one sold. It may have gone or been bought during the waits,
    // so it is checked before any diamonds are taken.
    ProductInit* chosen = locked[last].Get();
    if (!chosen || chosen->IsBought()) {
        bw::Log::Error("ShelfClass '" + Owner().Name() + "': the drawn product is gone; nothing was sold");
    } else if (!_gameDiamondsNumber || !_gameDiamondsNumber->TryPay(price)) {
        bw::Log::Error("ShelfClass '" + Owner().Name() + "': the balance no longer covers " +
                       std::to_string(price) + " diamonds; nothing was sold");
    } else {
        // Reached only after TryPay succeeded, so a failed payment leaves the product locked.
        chosen->Buy();
    }
    // The lottery flag is still set here, so the random button stays off until
    // SetActiveCloseButton runs after the delay.
    SetShelfActive();
    co_await bw::Wait::Seconds(CloseButtonDelaySeconds);
    SetActiveCloseButton();
}

void ShelfClass::SetActiveCloseButton() {
    if (scrolling) scrolling->EnableScrolling(true);
    if (_closeButton) _closeButton->interactable = true;
    // Must be cleared before the refresh, which keeps the random button off while it is set.
    _lotteryRunning = false;
    RefreshRandomButton();
}

void ShelfClass::SelectProduct(std::string_view typeId, int id) {
    for (const bw::Ref<ProductInit>& ref : AllProducts) {
        ProductInit* cell = ref.Get();
        // An id is compared only within its type, so cells of other types keep their outline.
        if (!cell || !cell->GetProduct() || cell->GetProduct()->TypeId() != typeId) continue;
        if (cell->GetProduct()->Id() == id) {
            cell->SelectProduct();
        } else {
            cell->DeselectProduct();
        }
    }
}

void ShelfClass::Fields(bw::FieldVisitor& v) {
    v("_getRandomButton", _getRandomButton);
    v("_closeButton", _closeButton);
    v("_groupTitleText", _groupTitleText);
    v("_firstShelf", _firstShelf);
}

void ShelfClass::Operations(bw::OperationVisitor& v) {
    v("SetShelfActive", [this] { SetShelfActive(); });
    v("GetRandomItem", [this] { GetRandomItem(); });
    v("SetActiveCloseButton", [this] { SetActiveCloseButton(); });
}

}  // namespace Packages::Scripts::Runtime::Store
