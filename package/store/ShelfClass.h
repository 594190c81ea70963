#pragma once
// One shelf of the store: the cells of one product group (or part of one). The shelf in view
// owns the screen's title and its single unlock-random button. The random unlock runs a
// short lottery over the shelf's locked products, highlighting one cell every 0.1 s, then
// sells the one it lands on for the price written on the button. The random and close
// buttons and the scrolling stay off until 1 s after the unlock.
//
// The price is paid through the scene's diamond wallet: the random button is interactable
// only while the shelf has a locked product and the balance covers the price, and a
// lottery whose price can no longer be paid when it ends sells nothing.

#include <string>
#include <string_view>
#include <vector>

#include "package/store/IDiamondWallet.h"
#include "package/store/ProductInit.h"
#include "package/store/ProductsContainer.h"
#include "package/store/ShopScrolling.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::Store {

class ShelfClass : public bw::Behaviour {
    BW_COMPONENT(ShelfClass)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.ShelfClass";
    // The lottery's step budget per locked product, in single precision.
    static constexpr float TimeIncreaseRatio = 1.487999f;
    static constexpr std::string_view CostTextName = "Text_Cost";
    static constexpr float HighlightSeconds = 0.1f;
    static constexpr float ActivateDelaySeconds = 0.2f;
    static constexpr float CloseButtonDelaySeconds = 1.0f;

    ShelfClass() = default;
    // A copy keeps the editor-set values and finds everything else at its own start.
    ShelfClass(const ShelfClass& other);

    // The cells on this shelf, and on every shelf of the scene (set at start).
    std::vector<bw::Ref<ProductInit>> Products;
    std::vector<bw::Ref<ProductInit>> AllProducts;

    // Gives the screen's title and random button to this shelf.
    void SetShelfActive();
    // The random button's click: starts the lottery.
    void GetRandomItem();
    // Makes the close button interactable and lets the strip scroll again.
    void SetActiveCloseButton();
    // Outlines the cell of `id` among the cells of `typeId` on every shelf.
    void SelectProduct(std::string_view typeId, int id);
    // The shelf's cells whose product is not bought, in shelf order.
    std::vector<bw::Ref<ProductInit>> DisabledProducts() const;

    // Whether this shelf takes the title and random button when the store opens.
    bool FirstShelf() const { return _firstShelf; }
    void SetFirstShelf(bool first) { _firstShelf = first; }
    const std::string& GroupTitle() const { return _groupTitle; }
    bool LotteryRunning() const { return _lotteryRunning; }
    // The price on the random button; false when the label holds no plain decimal number.
    bool ReadPrice(int& price) const;

    // Throws MissingArgumentError ("ProductsСontainer not found", "Cost text component not
    // found", "game diamonds number not found or tag does not exist") when a piece is missing.
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Routine ActivateAfterDelay();
    bw::Routine RandomUnlock(int price);
    // The random button is interactable when no lottery runs, a product is locked here and
    // its price can be paid.
    void RefreshRandomButton();

    bw::Ref<ProductsContainer> _container;
    // The shelf's field keeps the name it is known by.
    // NOLINTNEXTLINE(readability-identifier-naming)
    bw::Ref<ShopScrolling> scrolling;
    std::string _groupTitle;
    bw::Ref<bw::Text> _costText;
    // The game's diamonds: the wallet that pays through the counter tagged "GlobalDiamonds".
    bw::Ref<IDiamondWallet> _gameDiamondsNumber;
    bw::Ref<bw::Button> _getRandomButton;
    bw::Ref<bw::Button> _closeButton;
    bw::Ref<bw::Text> _groupTitleText;
    bool _firstShelf = false;
    bool _lotteryRunning = false;
};

}  // namespace Packages::Scripts::Runtime::Store
