/*
 * Fans one case's progress out to the whole row: the child objects are listed at start, and each
 * operation then looks up their states and calls back into them. Until that listing the row has no
 * cases and both operations do nothing.
 */
#include "package/native_shop/NativeShopRewardProductsInfo.h"

#include "package/native_shop/NativeShopRewardProductState.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopRewardProductsInfo::OnStart() {
    InitialProductsList();
}

// Appends without clearing, so it is meant to run once; children added later are not listed.
void NativeShopRewardProductsInfo::InitialProductsList() {
    for (std::size_t i = 0; i < Node().ChildCount(); ++i)
        _cases.emplace_back(Node().Child(i).Owner());
}

std::vector<NativeShopRewardProductState*> NativeShopRewardProductsInfo::States() const {
    std::vector<NativeShopRewardProductState*> states;
    for (const bw::Ref<bw::SceneObject>& object : _cases) {
        // Children without a state and references that have become empty are skipped.
        if (auto* state = object ? object->GetComponent<NativeShopRewardProductState>() : nullptr)
            states.push_back(state);
    }
    return states;
}

void NativeShopRewardProductsInfo::DisableFreeButtons() {
    for (NativeShopRewardProductState* state : States()) {
        if (!state->ProductReceived()) state->DisableFreeButton();
    }
}

void NativeShopRewardProductsInfo::UpdateReceivedProducts() {
    for (NativeShopRewardProductState* state : States()) {
        // Every case gets the move trigger, received ones included; only the button depends on
        // Opened().
        state->UpdateProductPosition();
        // A case whose opening is under way keeps its advert button hidden, so it pays once.
        if (!state->Opened()) state->EnableRewardButton();
    }
}

void NativeShopRewardProductsInfo::Fields(bw::FieldVisitor& v) {
    v("totalCountReceivedProducts", totalCountReceivedProducts);
}

}  // namespace Packages::Scripts::Runtime::NativeShop
