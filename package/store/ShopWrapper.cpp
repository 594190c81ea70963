/*
 * Maps store state to integer and float entries in the active settings store. Key builders join an
 * id with a suffix, setters write one entry, and getters read it back with a default for an entry
 * that does not exist. The class keeps no state of its own, so calls need no set-up beyond an
 * active settings store.
 */
#include "package/store/ShopWrapper.h"

#include <climits>

#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::Store {
namespace {

bw::SettingsStore& Store() {
    // Looked up on each call rather than kept, so a change of the active store takes effect at the
    // next read or write.
    return bw::SettingsStore::Active();
}

std::string Key(std::string_view first, std::string_view second, std::string_view third = {}) {
    std::string key;
    key.reserve(first.size() + second.size() + third.size());
    // Nothing separates the parts, so group ids should not end in a digit: "Skins1" with id 2 and
    // "Skins" with id 12 both give "Skins12Bought".
    key.append(first).append(second).append(third);
    return key;
}

// Flags count as set only when exactly 1 is stored.
bool Flag(std::string_view key, int absent) {
    return Store().GetInt(key, absent) == 1;
}

}  // namespace

std::string ShopWrapper::PurchaseKey(std::string_view groupId, int id) {
    // Saved values are found only through these strings; with a changed suffix, earlier purchases
    // would read as not bought.
    return Key(groupId, std::to_string(id), "Bought");
}
std::string ShopWrapper::ActiveKey(std::string_view groupId, int id) {
    return Key(groupId, std::to_string(id), "Active");
}
std::string ShopWrapper::CostStepKey(std::string_view groupId) {
    return Key(groupId, "CostStep");
}
std::string ShopWrapper::MaxCostKey(std::string_view groupId) {
    return Key(groupId, "MaxCost");
}
std::string ShopWrapper::StartCostKey(std::string_view groupId) {
    return Key(groupId, "StartCost");
}

void ShopWrapper::SetPurchaseStatus(std::string_view groupId, int id, bool value) {
    Store().SetInt(PurchaseKey(groupId, id), value ? 1 : 0);
}
bool ShopWrapper::GetPurchaseStatus(std::string_view groupId, int id) {
    return Flag(PurchaseKey(groupId, id), 0);
}

void ShopWrapper::SetActiveStatus(std::string_view groupId, int id, bool value) {
    // Touches this one id only. A caller that moves the active mark to another product must clear
    // the previous one itself.
    Store().SetInt(ActiveKey(groupId, id), value ? 1 : 0);
}
bool ShopWrapper::GetActiveStatus(std::string_view groupId, int id) {
    return Flag(ActiveKey(groupId, id), 0);
}

void ShopWrapper::SetGroupCostStep(std::string_view groupId, int value) {
    Store().SetInt(CostStepKey(groupId), value);
}
int ShopWrapper::GetGroupCostCurrentStep(std::string_view groupId) {
    return Store().GetInt(CostStepKey(groupId), 1);
}
int ShopWrapper::GetCostStep(std::string_view groupId) {
    // The default of 0 lets a caller tell a group with no stored step from one at step 1, which
    // GetGroupCostCurrentStep cannot do.
    return Store().GetInt(CostStepKey(groupId), 0);
}

void ShopWrapper::SetGroupMaxCost(std::string_view groupId, int value) {
    Store().SetInt(MaxCostKey(groupId), value);
}
int ShopWrapper::GetCostMax(std::string_view groupId) {
    return Store().GetInt(MaxCostKey(groupId), 0);
}
void ShopWrapper::SetGroupStartCost(std::string_view groupId, int value) {
    Store().SetInt(StartCostKey(groupId), value);
}

void ShopWrapper::SetShelfPosition(bw::Vec2 pos, int shelfId) {
    const std::string shelf = std::to_string(shelfId);
    // Shelf 2 uses the keys "2x" and "2y"; a shelf never stored reads back as (0, 0).
    Store().SetFloat(Key(shelf, "x"), pos.x);
    Store().SetFloat(Key(shelf, "y"), pos.y);
}
bw::Vec2 ShopWrapper::GetShelfPosition(int shelfId) {
    const std::string shelf = std::to_string(shelfId);
    return {Store().GetFloat(Key(shelf, "x"), 0.0f), Store().GetFloat(Key(shelf, "y"), 0.0f)};
}

bool ShopWrapper::FirstTimeShopOpened() {
    // Here a missing entry counts as set, so a fresh store answers true until
    // SetFirstTimeShopOpened writes 0.
    return Flag(FirstTimeShopOpenedKey, 1);
}
void ShopWrapper::SetFirstTimeShopOpened() {
    Store().SetInt(FirstTimeShopOpenedKey, 0);
}

void ShopWrapper::SetGetDiamondsButtonClicksNumber() {
    const int clicks = GetGetDiamondsButtonClicksNumber();
    // A counter at the top of the range stays there rather than wrapping to a negative use count.
    Store().SetInt(GetDiamondsButtonKey, clicks == INT_MAX ? clicks : clicks + 1);
}
int ShopWrapper::GetGetDiamondsButtonClicksNumber() {
    return Store().GetInt(GetDiamondsButtonKey, 0);
}

}  // namespace Packages::Scripts::Runtime::Store
