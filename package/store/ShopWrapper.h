#pragma once
// The catalogue's persisted state in the settings store: per product whether it is bought
// (stored per group) and active (stored per type), per group its purchase step, and a few
// store-wide values. Keys are plain concatenations ("Skins3Bought", "SkinsCostStep",
// "blade-default12Active"). Every write is committed by the store itself.

#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace Packages::Scripts::Runtime::Store {

class ShopWrapper {
  public:
    ShopWrapper() = delete;

    static void SetPurchaseStatus(std::string_view groupId, int id, bool value);
    static bool GetPurchaseStatus(std::string_view groupId, int id);

    // Callers pass the product's type id, so the active mark is kept per type.
    static void SetActiveStatus(std::string_view groupId, int id, bool value);
    static bool GetActiveStatus(std::string_view groupId, int id);

    static void SetGroupCostStep(std::string_view groupId, int value);
    // The stored purchase step; 1 when the group has none stored yet.
    static int GetGroupCostCurrentStep(std::string_view groupId);
    // The same key; 0 when the group has none stored yet.
    static int GetCostStep(std::string_view groupId);

    static void SetGroupMaxCost(std::string_view groupId, int value);
    static int GetCostMax(std::string_view groupId);
    static void SetGroupStartCost(std::string_view groupId, int value);

    static void SetShelfPosition(bw::Vec2 pos, int shelfId);
    static bw::Vec2 GetShelfPosition(int shelfId);

    // True until the catalogue has started once on this device.
    static bool FirstTimeShopOpened();
    static void SetFirstTimeShopOpened();

    // Counts one more use of the get-diamonds button.
    static void SetGetDiamondsButtonClicksNumber();
    static int GetGetDiamondsButtonClicksNumber();

    // The key forms, for tools and tests that read the store directly.
    static std::string PurchaseKey(std::string_view groupId, int id);
    static std::string ActiveKey(std::string_view groupId, int id);
    static std::string CostStepKey(std::string_view groupId);
    static std::string MaxCostKey(std::string_view groupId);
    static std::string StartCostKey(std::string_view groupId);
    static constexpr std::string_view FirstTimeShopOpenedKey = "FirstTimeShopOpened";
    static constexpr std::string_view GetDiamondsButtonKey = "GetDiamondsButton";
};

}  // namespace Packages::Scripts::Runtime::Store
