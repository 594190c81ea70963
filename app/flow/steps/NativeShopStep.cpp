/*
 * Prepares the shop for each visit as a WindowStep: asks which kind is wanted, fills the shop with
 * it, sets the title and makes refused purchases explain themselves.
 */
#include "app/flow/steps/NativeShopStep.h"

#include "app/flow/RefusedTap.h"
#include "package/native_shop/NativeShopDefaultButton.h"
#include "package/native_shop/NativeShopScreen.h"
#include "platform/ui/Text.h"

namespace app {

NativeShopStep::NativeShopStep(FlowServices& services, std::function<int()> kind)
    : WindowStep(services, "native shop",
                 [&services] {
                     const ScreenSet::NativeShop& s = services.screens.nativeShop;
                     return Parts{s.root, s.preset, s.buttonClose};
                 }),
      _kind(std::move(kind)) {}

// Returning false, when the set has no shop for this visit, stops before anything is switched on
// or _shownKind changes.
bool NativeShopStep::Prepare() {
    ScreenSet::NativeShop& set = Services().screens.nativeShop;
    if (!set.ForVisit()) return false;
    const int kind = _kind ? _kind() : Offers;
    // Kept because VisitNote names the visit by it; asking _kind again later could give another
    // answer.
    _shownKind = kind;
    set.root->SetActive(true);
    set.shop->OpenNativeShop(kind);
    set.shop->UpdateLastShopSegmentData(kind);
    // Anything other than Offers gets the reward cases title, the same split VisitNote makes.
    if (bw::Text* title = set.title.Get()) title->text = kind == Offers ? "Special offers" : "Reward cases";
    // A slot's Buy switched off for want of diamonds says so (the shop is a fresh copy each visit).
    using Packages::Scripts::Runtime::NativeShop::NativeShopDefaultButton;
    FlowServices& services = Services();
    for (NativeShopDefaultButton* slot : set.root->GetComponentsInChildren<NativeShopDefaultButton>(true)) {
        bw::Button* buy = slot->Owner().GetComponent<bw::Button>();
        if (!buy) continue;
        RefusedTap::On(*buy, [&services, product = bw::Ref<NativeShopDefaultButton>(*slot)] {
            // The cost is read at the tap, so it is that of the product the slot holds then. The
            // message appears only when the player is short of diamonds, not for a button switched
            // off for another reason.
            if (product && services.ShortOf(product->CurrentProductCost())) services.Tell(NotEnoughDiamonds);
        });
    }
    return true;
}

}  // namespace app
