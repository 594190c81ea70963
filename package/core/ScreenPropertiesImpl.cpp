/*
 * Reads and writes the player's state straight through the active settings store, one key per
 * value. The getters and setters go through small helpers for numbers and flags; only the key
 * count has its own write path, because it must notify subscribers between storing and saving. The
 * event belongs to this instance, though the stored values are shared.
 */
#include "package/core/ScreenPropertiesImpl.h"

#include "platform/storage/SettingsStore.h"

namespace Packages::Scripts::Runtime::GameState {

bw::Subscription ScreenPropertiesImpl::SubscribeOnChestRoomKeysChanged(PropertiesChange<int> handler) {
    return _onChestRoomKeysChanged.Subscribe(std::move(handler));
}

void ScreenPropertiesImpl::UnsubscribeOnChestRoomKeysChanged(bw::Subscription subscription) {
    _onChestRoomKeysChanged.Unsubscribe(subscription);
}

// A key that was never written reads as 0, so level, amount, keys and chest box progress all start
// at 0.
int ScreenPropertiesImpl::ReadInt(std::string_view key) {
    return bw::SettingsStore::Active().GetInt(key, 0);
}

// Saves after each single write, so setting several values costs one save apiece.
void ScreenPropertiesImpl::WriteInt(std::string_view key, int value) {
    bw::SettingsStore& store = bw::SettingsStore::Active();
    store.SetInt(key, value);
    store.Save();
}

// Only a stored number equal to True counts as set; any other number reads as false.
bool ScreenPropertiesImpl::ReadFlag(std::string_view key) {
    return ReadInt(key) == True;
}

void ScreenPropertiesImpl::WriteFlag(std::string_view key, bool value) {
    WriteInt(key, value ? True : False);
}

int ScreenPropertiesImpl::Level() const {
    return ReadInt(LevelField);
}
void ScreenPropertiesImpl::SetLevel(int value) {
    WriteInt(LevelField, value);
}

int ScreenPropertiesImpl::Amount() const {
    return ReadInt(AmountField);
}
void ScreenPropertiesImpl::SetAmount(int value) {
    WriteInt(AmountField, value);
}

int ScreenPropertiesImpl::ChestRoomKeysAmount() const {
    return ReadInt(ChestRoomKeysAmountField);
}

void ScreenPropertiesImpl::SetChestRoomKeysAmount(int value) {
    // Written first so that subscribers read the new count back; flushed once they have run.
    bw::SettingsStore& store = bw::SettingsStore::Active();
    store.SetInt(ChestRoomKeysAmountField, value);
    // Raised even when the count is unchanged: setting 3 over 3 still notifies with 3.
    if (_onChestRoomKeysChanged.HasSubscribers()) _onChestRoomKeysChanged.Invoke(value);
    // The active store is fetched again after the handlers, so the save goes to the one active by
    // then.
    bw::SettingsStore::Active().Save();
}

int ScreenPropertiesImpl::ChestBoxProgress() const {
    return ReadInt(ChestBoxProgressField);
}
// No range check: the value is stored as given, negative ones included.
void ScreenPropertiesImpl::SetChestBoxProgress(int value) {
    WriteInt(ChestBoxProgressField, value);
}

bool ScreenPropertiesImpl::IsRateUsClicked() const {
    return ReadFlag(IsRateUsClickedField);
}
void ScreenPropertiesImpl::SetIsRateUsClicked(bool value) {
    WriteFlag(IsRateUsClickedField, value);
}

bool ScreenPropertiesImpl::IsFirstLaunch() const {
    return ReadFlag(IsFirstLaunchField);
}
void ScreenPropertiesImpl::SetIsFirstLaunch(bool value) {
    WriteFlag(IsFirstLaunchField, value);
}

bool ScreenPropertiesImpl::IsSignGDPR() const {
    return ReadFlag(IsSignGDPRField);
}
void ScreenPropertiesImpl::SetIsSignGDPR(bool value) {
    WriteFlag(IsSignGDPRField, value);
}

bool ScreenPropertiesImpl::IsSound() const {
    return ReadFlag(IsSoundField);
}
void ScreenPropertiesImpl::SetIsSound(bool value) {
    WriteFlag(IsSoundField, value);
}

bool ScreenPropertiesImpl::IsHaptic() const {
    return ReadFlag(IsHapticField);
}
void ScreenPropertiesImpl::SetIsHaptic(bool value) {
    WriteFlag(IsHapticField, value);
}

bool ScreenPropertiesImpl::ChestRoomFirstLaunch() const {
    return ReadFlag(ChestRoomFirstLaunchField);
}
void ScreenPropertiesImpl::SetChestRoomFirstLaunch(bool value) {
    WriteFlag(ChestRoomFirstLaunchField, value);
}

}  // namespace Packages::Scripts::Runtime::GameState
