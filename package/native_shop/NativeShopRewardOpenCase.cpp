/*
 * Carries out an advert-paid opening by driving the parent case's NativeShopRewardProductState:
 * the case is claimed first, then rewarded and its visuals changed. An ordinary case pays diamonds
 * and raises the row's count; the last case hands over the title's product, or pays diamonds when
 * there is none. Both callbacks share the references filled by TakeCase, and call it themselves if
 * OnStart has not run yet.
 */
#include "package/native_shop/NativeShopRewardOpenCase.h"

#include "package/store/MissingArgumentError.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::NativeShop {

void NativeShopRewardOpenCase::OnStart() {
    TakeCase();
}

// Each step up the hierarchy may give null, so a button placed without a case or a row leaves that
// reference empty here; it is the Checked() calls in the callbacks that need them.
void NativeShopRewardOpenCase::TakeCase() {
    bw::SceneObject* caseObject = Owner().Parent();
    bw::SceneObject* row = caseObject ? caseObject->Parent() : nullptr;
    _nativeShopRewardProductState =
        caseObject ? caseObject->GetComponent<NativeShopRewardProductState>() : nullptr;
    _nativeShopRewardProductsInfo = row ? row->GetComponent<NativeShopRewardProductsInfo>() : nullptr;
    bw::SceneObject* title = GetScene()->Find(NativeShopRewardProductTitle::ObjectName);
    _nativeShopRewardProductTitle = title ? title->GetComponent<NativeShopRewardProductTitle>() : nullptr;
    _button = GetComponent<bw::Button>();
}

void NativeShopRewardOpenCase::GetTargetProduct() {
    if (!_nativeShopRewardProductState) TakeCase();
    const NativeShopRewardProductsInfo* row = _nativeShopRewardProductsInfo.Get();
    if (row && row->TotalCountReceivedProducts() == 2) {
        if (const NativeShopRewardProductTitle* title = _nativeShopRewardProductTitle.Get())
            static_cast<void>(title->ValidateCurrentProduct());
    }
    _productReceived = true;
}

void NativeShopRewardOpenCase::GetTargetProductCallback() {
    if (!_nativeShopRewardProductState) TakeCase();
    NativeShopRewardProductState& state = _nativeShopRewardProductState.Checked();
    // A repeated advert callback ends here, before any diamonds or counters are touched.
    if (!state.BeginOpening()) return;
    // Sets the amount that GiveOutCrystals pays, so it has to come first.
    state.UpdateNumberReceivedCrystals2();
    state.GiveOutCrystals();
    state.StartOpenCaseAnimation();
    state.EnableCrystalsImage();
    state.RemoveRewardButton();
    state.CreateStarsParticleEffect();
    NativeShopRewardProductsInfo& row = _nativeShopRewardProductsInfo.Checked();
    row.SetTotalCountReceivedProducts(row.TotalCountReceivedProducts() + 1);
}

void NativeShopRewardOpenCase::GetTargetLastProductCallback() {
    if (!_nativeShopRewardProductState) TakeCase();
    NativeShopRewardProductState& state = _nativeShopRewardProductState.Checked();
    NativeShopRewardProductTitle* title = _nativeShopRewardProductTitle.Get();
    // Checked before BeginOpening, so a missing title leaves the case unclaimed and a later
    // callback can still open it.
    if (!title) throw Store::MissingArgumentError("Can't find NativeShopRewardProductTitle on TitlePanel");
    if (!state.BeginOpening()) return;
    if (title->ValidateCurrentProduct()) {
        state.StartOpenCaseAnimation();
        state.EnableBestPrizeIcon();
        state.BeginPurchaseEffects();
        title->SetBoughtProduct();
        title->InvokeProductEvent();
        title->SetActiveProduct();
    } else {
        state.UpdateNumberReceivedCrystals3();
        state.GiveOutCrystals();
        state.StartOpenCaseAnimation();
        state.EnableCrystalsImage();
    }
    state.RemoveRewardButton();
    state.CreateStarsParticleEffect();
    state.PlayProductSound();
}

void NativeShopRewardOpenCase::Operations(bw::OperationVisitor& v) {
    v("GetTargetProduct", [this] { GetTargetProduct(); });
    v("GetTargetProductCallback", [this] { GetTargetProductCallback(); });
    v("GetTargetLastProductCallback", [this] { GetTargetLastProductCallback(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
