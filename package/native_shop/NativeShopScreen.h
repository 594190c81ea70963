#pragma once
// The native shop screen (the object "NativeShopScreen"). It opens one of its shop variants
// (shop types) once per life of the object, opens the unlock popup for an offer, and notes
// at which level and segment the shop was last shown. Its first child is the shop panel,
// whose children are the variants.

#include <memory>
#include <string_view>
#include <vector>

#include "package/native_shop/NativeShopProductsInfo.h"
#include "package/store/Product.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopDefaultButton;

class NativeShopScreen : public bw::Behaviour {
    BW_COMPONENT(NativeShopScreen)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.NativeShop.NativeShopScreen";
    static constexpr std::string_view ObjectName = "NativeShopScreen";
    static constexpr std::string_view LastLevelShopPrefs = "LastSavedLevelWithShop";
    static constexpr std::string_view LastShopSegmentPrefs = "LastShopSegment";
    static constexpr std::string_view InitialNativeShopScreensCommand = "Initial Native Shop Screens";

    NativeShopScreen() = default;
    // A copy keeps the editor-set values and opens its own variant.
    NativeShopScreen(const NativeShopScreen& other)
        : bw::Behaviour(other),
          nativeShopScreens(other.nativeShopScreens),
          nativeShopRewardWindow(other.nativeShopRewardWindow) {}

    // Editor-set: the variants by shop type, and the unlock popup.
    std::vector<bw::Ref<bw::SceneObject>> nativeShopScreens;
    bw::Ref<bw::SceneObject> nativeShopRewardWindow;

    // Shows the variant of `targetShopType`, only on the first call in the life of the
    // object. A type that is not in the list logs an error and opens nothing.
    void OpenNativeShop(int targetShopType);
    // Stores "LastSavedLevelWithShop" (the stored "Level") and "LastShopSegment" (the segment,
    // or 1 once every blade is bought).
    void UpdateLastShopSegmentData(int currentShopSegment);
    // Shows the unlock popup for `currentProduct`, offered by `nativeShopDefaultButton`.
    void EnableNativeShopRewardWindow(std::shared_ptr<Store::Product> currentProduct,
                                      NativeShopDefaultButton& nativeShopDefaultButton);
    // Editor command: lists the shop panel's children as the variants.
    void InitialNativeShopScreens();
    // Analytics hooks; empty because the native shop sends no analytics.
    void SendAnalyticsEvent() {}
    void SendAnalyticsLevelFinish() {}

    bool NativeShopOpened() const { return _nativeShopOpened; }

    void OnCreated() override;
    void OnEnabled() override;
    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::SceneObject* FirstChild() const;

    bw::Ref<bw::SceneObject> _shopParentPanel;
    bool _nativeShopOpened = false;
    bw::Ref<NativeShopProductsInfo> _nativeShopProductsInfo;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
