/*
 * Compile-time constants that hold screen object names as text. Each is a view of a string
 * literal, so it stays valid for the whole run and needs no instance of the class.
 */
#pragma once
// Names of the screen objects under the screen provider.

#include <string_view>

namespace Packages::Scripts::Runtime::StaticFields {

class OrvaneScreensName {
  public:
    static constexpr std::string_view StartScreen = "StartScreen";
    static constexpr std::string_view GameScreen = "GameScreen";
    // The constant's name and its text differ here: Final stands for "FinalScreen", so use the
    // constant's value, not its identifier, when matching an object.
    static constexpr std::string_view Final = "FinalScreen";
    static constexpr std::string_view Fail = "FailScreen";
    static constexpr std::string_view Pause = "PauseScreen";
    static constexpr std::string_view ChestRoomScreen = "ChestRoomScreen";
    static constexpr std::string_view ChestBoxScreen = "ChestBoxScreen";
    static constexpr std::string_view Settings = "Settings";
    static constexpr std::string_view ReusableUI = "ReusableUI";
    static constexpr std::string_view GDPR = "GDPR";
    static constexpr std::string_view RateUs = "RateUs";
    static constexpr std::string_view Loading = "LoadingScreen";
    static constexpr std::string_view Shop = "ShopScreen";
    static constexpr std::string_view DailyMissions = "DailyMissions";
    static constexpr std::string_view NativeShop = "NativeShopScreen";
    static constexpr std::string_view VipLevel = "VipLevelScreen";
};

}  // namespace Packages::Scripts::Runtime::StaticFields
