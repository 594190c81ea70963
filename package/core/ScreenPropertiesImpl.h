#pragma once
// Player state read from and written to the active settings store on every access. Each
// setter writes its key and flushes the store at once; flags are stored as 1 or 0 and read
// as true only when exactly 1.

#include <string_view>

#include "package/core/ScreenProperties.h"
#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::GameState {

class ScreenPropertiesImpl final : public ScreenProperties {
  public:
    static constexpr int True = 1;
    static constexpr int False = 0;

    static constexpr std::string_view LevelField = "Level";
    static constexpr std::string_view AmountField = "Amount";
    static constexpr std::string_view ChestRoomKeysAmountField = "ChestRoomKeysAmount";
    static constexpr std::string_view ChestBoxProgressField = "ChestBoxProgress";
    static constexpr std::string_view IsRateUsClickedField = "IsRateUsClicked";
    static constexpr std::string_view IsFirstLaunchField = "IsFirstLaunch";
    static constexpr std::string_view IsSignGDPRField = "IsSignGDPR";
    static constexpr std::string_view IsSoundField = "IsSound";
    static constexpr std::string_view IsHapticField = "IsHaptic";
    static constexpr std::string_view ChestRoomFirstLaunchField = "ChestRoomFirstLaunch";

    ScreenPropertiesImpl() = default;

    // Only this instance's subscribers hear of changes made through this instance.
    bw::Subscription SubscribeOnChestRoomKeysChanged(PropertiesChange<int> handler) override;
    void UnsubscribeOnChestRoomKeysChanged(bw::Subscription subscription) override;

    int Level() const override;
    void SetLevel(int value) override;
    int Amount() const override;
    void SetAmount(int value) override;
    int ChestRoomKeysAmount() const override;
    void SetChestRoomKeysAmount(int value) override;
    int ChestBoxProgress() const override;
    void SetChestBoxProgress(int value) override;
    bool IsRateUsClicked() const override;
    void SetIsRateUsClicked(bool value) override;
    bool IsFirstLaunch() const override;
    void SetIsFirstLaunch(bool value) override;
    bool IsSignGDPR() const override;
    void SetIsSignGDPR(bool value) override;
    bool IsSound() const override;
    void SetIsSound(bool value) override;
    bool IsHaptic() const override;
    void SetIsHaptic(bool value) override;
    bool ChestRoomFirstLaunch() const override;
    void SetChestRoomFirstLaunch(bool value) override;

  private:
    static int ReadInt(std::string_view key);
    static void WriteInt(std::string_view key, int value);
    static bool ReadFlag(std::string_view key);
    static void WriteFlag(std::string_view key, bool value);

    // This instance's own OnChestRoomKeysChanged subscribers, empty at construction.
    bw::Event<int> _onChestRoomKeysChanged;
};

}  // namespace Packages::Scripts::Runtime::GameState
