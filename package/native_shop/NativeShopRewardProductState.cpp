/*
 * Holds the payout and the visual steps of one case as small calls that an open button strings
 * together. BeginOpening claims the case, one of the UpdateNumberReceivedCrystals methods sets
 * _diamondNumberToGet, and GiveOutCrystals adds it to the wallet, so they must run in that order.
 * UpdateProductState later turns the claim into a received case and informs the row, which calls
 * back into its cases. OnStart has to run before a payout, since it finds the wallet and the
 * amount tables.
 */
#include "package/native_shop/NativeShopRewardProductState.h"

#include <climits>
#include <string>

#include "package/native_shop/NativeShopRewardProductsInfo.h"
#include "package/native_shop/PurchaseEffects.h"
#include "package/store/GlobalDiamonds.h"
#include "package/store/MissingArgumentError.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Scene.h"
#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::NativeShop {
namespace {

Store::IDiamondsToGet* TableOn(const bw::Ref<bw::SceneObject>& controller) {
    bw::SceneObject* object = controller.Get();
    return object ? object->GetComponent<Store::IDiamondsToGet>() : nullptr;
}

}  // namespace

// A copy keeps the wiring, productReceived and the last amount. An opening under way and the click
// number start afresh, and the copy's own OnStart looks up the wallet and the tables.
NativeShopRewardProductState::NativeShopRewardProductState(const NativeShopRewardProductState& other)
    : bw::Behaviour(other),
      nativeShopRewardProductTitle(other.nativeShopRewardProductTitle),
      productReceived(other.productReceived),
      diamondsToGetController1(other.diamondsToGetController1),
      diamondsToGetController2(other.diamondsToGetController2),
      fixedRewardCrystals(other.fixedRewardCrystals),
      animatedHolder(other.animatedHolder),
      currentCaseModel(other.currentCaseModel),
      rewardButton(other.rewardButton),
      freeButton(other.freeButton),
      crystalsImage(other.crystalsImage),
      bestPrizeIcon(other.bestPrizeIcon),
      checkMarkIcon(other.checkMarkIcon),
      starsParticles(other.starsParticles),
      productBoughtSound(other.productBoughtSound),
      _diamondNumberToGet(other._diamondNumberToGet) {}

void NativeShopRewardProductState::OnStart() {
    _wallet = &Store::GlobalDiamonds::RequireWallet(*GetScene());
    // A controller that is unset or carries no table leaves the reference empty; the error comes
    // only when NextCount needs that table.
    _diamondsToGet = TableOn(diamondsToGetController1);
    _diamondsToGet2 = TableOn(diamondsToGetController2);
}

NativeShopRewardProductsInfo* NativeShopRewardProductState::Row() const {
    bw::SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<NativeShopRewardProductsInfo>() : nullptr;
}

bool NativeShopRewardProductState::BeginOpening() {
    // _opening covers the time between the claim and UpdateProductState, when productReceived is
    // still false; without it a second callback in that time would pay again.
    if (Opened()) return false;
    _opening = true;
    return true;
}

// An unset reference is skipped, so a case may be wired without some of its icons or buttons.
void NativeShopRewardProductState::Show(const bw::Ref<bw::SceneObject>& object, bool shown) {
    if (bw::SceneObject* target = object.Get()) target->SetActive(shown);
}

void NativeShopRewardProductState::Fire(const bw::Ref<bw::SceneObject>& object, int trigger) {
    bw::SceneObject* target = object.Get();
    if (auto* animator = target ? target->GetComponent<bw::AnimationController>() : nullptr)
        animator->SetTrigger(trigger);
}

void NativeShopRewardProductState::DisableAllFreeButtons() {
    // Goes through the row so that the sibling cases lose their free buttons too.
    if (NativeShopRewardProductsInfo* row = Row()) row->DisableFreeButtons();
}

int NativeShopRewardProductState::NextCount(std::string_view key, Store::IDiamondsToGet* table,
                                            std::string_view tableName) {
    // Thrown before the store is read or written, so a missing table does not use up a count.
    if (!table) {
        throw Store::MissingArgumentError("NativeShopRewardProductState '" + Owner().Name() +
                                          "': " + std::string(tableName) + " carries no IDiamondsToGet");
    }
    bw::SettingsStore& store = bw::SettingsStore::Active();
    const int n = store.GetInt(key, 0);
    _clicksNumber = n;
    _diamondNumberToGet = table->DiamondsToGet(n);
    // The table was asked with the count before this opening: the first one reads 0, takes
    // DiamondsToGet(0) and stores 1. At INT_MAX the count stays put, because adding one would
    // overflow a signed int.
    store.SetInt(key, n == INT_MAX ? n : n + 1);
    return _diamondNumberToGet;
}

void NativeShopRewardProductState::UpdateNumberReceivedCrystals() {
    NextCount(TotalPrizesReceived, _diamondsToGet.Get(), "diamondsToGetController1");
}

void NativeShopRewardProductState::UpdateNumberReceivedCrystals2() {
    NextCount(TotalPrizesReceived2, _diamondsToGet2.Get(), "diamondsToGetController2");
}

void NativeShopRewardProductState::UpdateNumberReceivedCrystals3() {
    // No table is asked, so the count does not affect the amount: with the default of 100 and a
    // stored count of 4, the amount is 100 and 5 is stored for the next advert opening.
    _diamondNumberToGet = fixedRewardCrystals;
    bw::SettingsStore& store = bw::SettingsStore::Active();
    const int n = store.GetInt(TotalPrizesReceived2, 0);
    store.SetInt(TotalPrizesReceived2, n == INT_MAX ? n : n + 1);
}

void NativeShopRewardProductState::GiveOutCrystals() {
    // The amount is not cleared afterwards, so a second call would add it again; the advert
    // callbacks rely on BeginOpening to get here once per case.
    _wallet.Checked().Add(_diamondNumberToGet);
}

void NativeShopRewardProductState::StartOpenCaseAnimation() {
    Fire(currentCaseModel, OpenCaseTrigger);
}

void NativeShopRewardProductState::EnableCrystalsImage() {
    Show(crystalsImage, true);
}

void NativeShopRewardProductState::CreateStarsParticleEffect() {
    if (bw::ParticleEffect* stars = starsParticles.Get()) stars->Play();
}

void NativeShopRewardProductState::EnableBestPrizeIcon() {
    Show(bestPrizeIcon, true);
}

void NativeShopRewardProductState::EnableCheckMark() {
    Show(checkMarkIcon, true);
}

void NativeShopRewardProductState::RemoveRewardButton() {
    Show(rewardButton, false);
}

void NativeShopRewardProductState::EnableRewardButton() {
    Show(rewardButton, true);
}

void NativeShopRewardProductState::DisableFreeButton() {
    Show(freeButton, false);
}

void NativeShopRewardProductState::UpdateProductPosition() {
    Fire(animatedHolder, UpdateCasePositionTrigger);
}

void NativeShopRewardProductState::UpdateProductState() {
    // Set before _opening is cleared and before the row is told: the row visits this case as well
    // and would show its advert button again if Opened() were false.
    productReceived = true;
    _opening = false;
    if (NativeShopRewardProductsInfo* row = Row()) row->UpdateReceivedProducts();
    EnableCheckMark();
}

void NativeShopRewardProductState::BeginPurchaseEffects() {
    PurchaseEffects::Begin(*GetScene());
}

void NativeShopRewardProductState::PlayProductSound() {
    NativeShopRewardProductsInfo* row = Row();
    // The player sits on the row's object, shared by its cases; with no row, player or clip the
    // case stays silent.
    auto* player = row ? row->GetComponent<bw::SoundPlayer>() : nullptr;
    if (player && productBoughtSound) player->PlayOneShot(productBoughtSound);
}

void NativeShopRewardProductState::Fields(bw::FieldVisitor& v) {
    v("nativeShopRewardProductTitle", nativeShopRewardProductTitle);
    v("productReceived", productReceived);
    v("diamondsToGetController1", diamondsToGetController1);
    v("diamondsToGetController2", diamondsToGetController2);
    v("fixedRewardCrystals", fixedRewardCrystals);
    v("animatedHolder", animatedHolder);
    v("currentCaseModel", currentCaseModel);
    v("rewardButton", rewardButton);
    v("freeButton", freeButton);
    v("crystalsImage", crystalsImage);
    v("bestPrizeIcon", bestPrizeIcon);
    v("checkMarkIcon", checkMarkIcon);
    v("starsParticles", starsParticles);
    v("productBoughtSound", productBoughtSound);
}

void NativeShopRewardProductState::Operations(bw::OperationVisitor& v) {
    v("DisableAllFreeButtons", [this] { DisableAllFreeButtons(); });
    v("UpdateProductState", [this] { UpdateProductState(); });
    v("StartOpenCaseAnimation", [this] { StartOpenCaseAnimation(); });
    v("EnableCheckMark", [this] { EnableCheckMark(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
