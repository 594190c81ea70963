/*
 * Shows one shop variant, passes an offer on to the reward popup and stores where the shop was
 * last seen. The hierarchy supplies the parts: OnCreated fills an empty variant list from the
 * first child, and OnEnabled takes the products component from that same child. OnEnabled must
 * have run before UpdateLastShopSegmentData, which throws without that component.
 */
#include "package/native_shop/NativeShopScreen.h"

#include <string>

#include "package/native_shop/NativeShopDefaultButton.h"
#include "package/native_shop/NativeShopRewardProductWindow.h"
#include "package/store/MissingArgumentError.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::NativeShop {

bw::SceneObject* NativeShopScreen::FirstChild() const {
    return Node().ChildCount() > 0 ? &Node().Child(0).Owner() : nullptr;
}

void NativeShopScreen::OnCreated() {
    // A list set in the editor is kept, because filling appends to it and would list the variants
    // a second time.
    if (nativeShopScreens.empty()) InitialNativeShopScreens();
}

void NativeShopScreen::OnEnabled() {
    _shopParentPanel = FirstChild();
    _nativeShopProductsInfo =
        _shopParentPanel ? _shopParentPanel->GetComponent<NativeShopProductsInfo>() : nullptr;
}

void NativeShopScreen::InitialNativeShopScreens() {
    const bw::SceneObject* panel = FirstChild();
    // Without a panel the list stays as it is, and OpenNativeShop then logs an error for a type it
    // can't find.
    if (!panel) return;
    for (std::size_t i = 0; i < panel->Node().ChildCount(); ++i)
        nativeShopScreens.emplace_back(panel->Node().Child(i).Owner());
}

void NativeShopScreen::OpenNativeShop(int targetShopType) {
    if (_nativeShopOpened) return;
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    // With three variants, types 0 to 2 pass if their reference is set, and 3 is refused.
    if (targetShopType < 0 || targetShopType >= static_cast<int>(nativeShopScreens.size()) ||
        !nativeShopScreens[static_cast<std::size_t>(targetShopType)]) {
        bw::Log::Error("NativeShopScreen: there is no shop variant for shop type " +
                       std::to_string(targetShopType));
        return;
    }
    nativeShopScreens[static_cast<std::size_t>(targetShopType)]->SetActive(true);
    // Set only after a variant was shown, so a refused type leaves a later call free to open the
    // shop.
    _nativeShopOpened = true;
}

void NativeShopScreen::UpdateLastShopSegmentData(int currentShopSegment) {
    NativeShopProductsInfo* info = _nativeShopProductsInfo.Get();
    // Checked before the first write, so a throw leaves both stored values untouched.
    if (!info)
        throw Store::MissingArgumentError(
            "NativeShopScreen: the shop panel carries no NativeShopProductsInfo");
    info->GetAvailableProducts();
    bw::SettingsStore& store = bw::SettingsStore::Active();
    store.SetInt(LastLevelShopPrefs, store.GetInt("Level", 0));
    // Segment 4 is stored as 4 while products are available, and as 1 when the list is empty.
    store.SetInt(LastShopSegmentPrefs, info->AvailableProducts().empty() ? 1 : currentShopSegment);
}

void NativeShopScreen::EnableNativeShopRewardWindow(std::shared_ptr<Store::Product> currentProduct,
                                                    NativeShopDefaultButton& nativeShopDefaultButton) {
    bw::SceneObject& window = nativeShopRewardWindow.Checked();
    // The window is activated before its component is looked up, so it is already showing if the
    // throw below happens.
    window.SetActive(true);
    auto* popup = window.GetComponent<NativeShopRewardProductWindow>();
    if (!popup)
        throw Store::MissingArgumentError(
            "NativeShopScreen: the popup carries no NativeShopRewardProductWindow");
    popup->InitialCurrentProductInfo(std::move(currentProduct), nativeShopDefaultButton);
}

void NativeShopScreen::Fields(bw::FieldVisitor& v) {
    v("nativeShopScreens", nativeShopScreens);
    v("nativeShopRewardWindow", nativeShopRewardWindow);
}

void NativeShopScreen::Operations(bw::OperationVisitor& v) {
    v(InitialNativeShopScreensCommand, [this] { InitialNativeShopScreens(); });
}

}  // namespace Packages::Scripts::Runtime::NativeShop
