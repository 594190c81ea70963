#pragma once
// The chest room's settings, set in the scene editor: the chest-box settings plus the room's
// own. Its developer action "PrizeLogicTest" simulates visits of the room and logs where the
// main prize came out.
//
// The chest-box settings interface is reached twice in this behaviour (through
// ChestBoxSettingsMono and through ChestRoomSettings), so it is handed on as a
// ChestRoomSettings& (or a ChestBoxSettings& taken from one), never converted straight to
// ChestBoxSettings&.

#include <string_view>

#include "package/chest_box/ChestBoxSettingsMono.h"
#include "package/chest_room/ChestRoomSettings.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomSettingsMono : public ChestBox::ChestBoxSettingsMono, public ChestRoomSettings {
    BW_COMPONENT(ChestRoomSettingsMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestRoom.ChestRoomSettingsMono";
    static constexpr std::string_view PrizeLogicTestCommand = "PrizeLogicTest";

    // Editor-set.
    int firstChance = 50;
    int secondChance = 80;
    int thirdChance = 20;
    int idDiamondProduct = 0;
    int rewardForDiamondProduct = 0;
    Vector2Int rangeOfCrystals{20, 101};
    int countShowChestRoomForTest = 10;

    int MultiplierScale() const override { return ChestBoxSettingsMono::MultiplierScale(); }
    void SetMultiplierScale(int value) override { ChestBoxSettingsMono::SetMultiplierScale(value); }
    bw::Vec3 OffsetPosition() const override { return ChestBoxSettingsMono::OffsetPosition(); }
    void SetOffsetPosition(bw::Vec3 value) override { ChestBoxSettingsMono::SetOffsetPosition(value); }
    int DefaultPrizeId() const override { return ChestBoxSettingsMono::DefaultPrizeId(); }
    void SetDefaultPrizeId(int value) override { ChestBoxSettingsMono::SetDefaultPrizeId(value); }
    int RewardForDefaultPrize() const override { return ChestBoxSettingsMono::RewardForDefaultPrize(); }
    void SetRewardForDefaultPrize(int value) override {
        ChestBoxSettingsMono::SetRewardForDefaultPrize(value);
    }
    const std::vector<int>& SpecifiedProductId() const override {
        return ChestBoxSettingsMono::SpecifiedProductId();
    }
    const std::vector<std::string>& SpecifiedGroupId() const override {
        return ChestBoxSettingsMono::SpecifiedGroupId();
    }

    int FirstChance() const override { return firstChance; }
    void SetFirstChance(int value) override { firstChance = value; }
    int SecondChance() const override { return secondChance; }
    void SetSecondChance(int value) override { secondChance = value; }
    int ThirdChance() const override { return thirdChance; }
    void SetThirdChance(int value) override { thirdChance = value; }
    int IdDiamondProduct() const override { return idDiamondProduct; }
    int RewardForDiamondProduct() const override { return rewardForDiamondProduct; }
    Vector2Int RangeOfCrystals() const override { return rangeOfCrystals; }
    void SetRangeOfCrystals(Vector2Int value) override { rangeOfCrystals = value; }
    int CountShowChestRoomForTest() const override { return countShowChestRoomForTest; }
    void SetCountShowChestRoomForTest(int value) override { countShowChestRoomForTest = value; }

    // Developer action: runs the draw check of a calculator on these settings.
    void PrizeLogicTest();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
