/*
 * Opens a reward case for free, once, and then removes its own button. It relies on the hierarchy:
 * the parent object is the case and the parent's parent is the row that counts received products.
 */
#include "package/native_shop/NativeShopRewardFreeOpenCase.h"

#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopRewardFreeOpenCase::OnStart() {
    TakeCase();
}

void NativeShopRewardFreeOpenCase::TakeCase() {
    bw::SceneObject* caseObject = Owner().Parent();
    bw::SceneObject* row = caseObject ? caseObject->Parent() : nullptr;
    _nativeShopRewardProductState =
        caseObject ? caseObject->GetComponent<NativeShopRewardProductState>() : nullptr;
    _nativeShopRewardProductsInfo = row ? row->GetComponent<NativeShopRewardProductsInfo>() : nullptr;
}

void NativeShopRewardFreeOpenCase::FreeOpenCase() {
    // Covers a call that comes before OnStart has found the case.
    if (!_nativeShopRewardProductState) TakeCase();
    NativeShopRewardProductState& state = _nativeShopRewardProductState.Checked();
    // A refused opening stops here, before any crystals are given or counted.
    if (!state.BeginOpening()) return;
    state.DisableAllFreeButtons();
    state.UpdateNumberReceivedCrystals();
    state.GiveOutCrystals();
    state.StartOpenCaseAnimation();
    state.EnableCrystalsImage();
    state.CreateStarsParticleEffect();
    NativeShopRewardProductsInfo& row = _nativeShopRewardProductsInfo.Checked();
    // The row's total goes up by one per opened case, for example from 2 to 3.
    row.SetTotalCountReceivedProducts(row.TotalCountReceivedProducts() + 1);
    bw::Destroy(Owner());
}

}  // namespace Packages::Scripts::Runtime::NativeShop
