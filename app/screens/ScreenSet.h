#pragma once
// Handles to every screen the screen builder made (BuildScreens.h): each screen's root
// object, its reference holder and the package behaviours on it, and the extra buttons the
// game's flow wires. The handles read empty once the scene that holds them ends.

#include "package/chest_box/ChestBoxProgressPanelReferenceHolderMono.h"
#include "package/chest_box/ChestBoxReferenceHolderMono.h"
#include "package/chest_box/ChestBoxSettingsMono.h"
#include "package/chest_box/ChestBoxSoundReferenceHolderMono.h"
#include "package/chest_room/ChestRoomReferenceHolderMono.h"
#include "package/chest_room/ChestRoomSettingsMono.h"
#include "package/chest_room/ChestRoomSoundReferenceHolderMono.h"
#include "package/core/PendingMono.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/core/UIScreensLayer.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberMono.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "package/reward_ui/ReusableUIProviderMono.h"
#include "package/screens/FailScreenReferenceHolderMono.h"
#include "package/screens/FakeLoading.h"
#include "package/screens/FinalScreenReferenceHolderMono.h"
#include "package/screens/GDPRScreenReferenceHolderMono.h"
#include "package/screens/GameScreenReferenceHolderMono.h"
#include "package/screens/PauseScreenReferenceHolderMono.h"
#include "package/screens/ProgressBar.h"
#include "package/screens/RichTextLinkHandlerMono.h"
#include "package/screens/SettingsScreenReferenceHolderMono.h"
#include "package/screens/StartScreenReferenceHolderMono.h"
#include "package/screens/ToggleMono.h"
#include "package/store/DiamondWalletMono.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace app {

struct ScreenSet {
    // The canvas the screens draw on, the screen provider ("Screens") and its layer check, and
    // the scheduler (`Pending`) the screens' effects run on.
    bw::Ref<bw::SceneObject> canvas;
    bw::Ref<Packages::Scripts::Runtime::Providers::ScreenProviderImpl> provider;
    bw::Ref<Packages::Scripts::Runtime::ScreenPreset::UIScreensLayer> layer;
    bw::Ref<Packages::Scripts::Runtime::ScreenUtils::PendingMono> pending;

    // "ReusableUI": the diamond counter, the level label and the keys panel every screen
    // shares, and the reward services.
    struct Reusable {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::RewardUI::ReusableUIProviderMono> provider;
        // The counter panel ("PanelDiamondNumber") with what the counter is built on.
        bw::Ref<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberProviderMono> counterProvider;
        bw::Ref<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberReferenceHolderMono>
            counterHolder;
        bw::Ref<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>
            counterSound;
        bw::Ref<bw::Text> counterText;
        // "TextLevelNumber": the flow writes the level into it ("LEVEL 3").
        bw::Ref<bw::Text> levelText;
        // The object tagged "GlobalDiamonds" (always on): carries the counter for the
        // behaviours that find it there (give it the counter with SetDynamicChangeableNumber)
        // and the diamond wallet that pays through it.
        bw::Ref<bw::SceneObject> globalDiamonds;
        bw::Ref<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberMono> counterCarrier;
        bw::Ref<Packages::Scripts::Runtime::Store::DiamondWalletMono> wallet;
        // "RewardServices": the flying diamonds' picture and sounds, the flight manager carrier
        // (give it the manager with SetDiamondFlightManager), and the object the UI sound
        // players are created on.
        bw::Ref<Packages::Scripts::Runtime::RewardUI::DiamondProviderMono> diamondProvider;
        bw::Ref<Packages::Scripts::Runtime::RewardUI::DiamondFlightSoundReferenceHolderMono> flightSound;
        bw::Ref<Packages::Scripts::Runtime::RewardUI::DiamondFlightManagerMono> flightManager;
        bw::Ref<bw::SceneObject> audioController;
    } reusable;

    struct Start {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::Screens::StartScreen::StartScreenReferenceHolderMono> holder;
        // Buttons beyond the holder's, for the screens the start screen leads to.
        bw::Ref<bw::Button> buttonShop;
        bw::Ref<bw::Button> buttonNativeShop;
        bw::Ref<bw::Button> buttonStorage;
        bw::Ref<bw::Button> buttonChestRoom;
    } start;

    struct Game {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::Screens::GameScreen::GameScreenReferenceHolderMono> holder;
        // The segmented level progress bar (SetSliderCount, then UpdateProgressValue).
        bw::Ref<Packages::Scripts::Runtime::Screens::GameScreen::ProgressBar> progressBar;
    } game;

    struct Pause {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::Screens::PauseScreen::PauseScreenReferenceHolderMono> holder;
    } pause;

    struct Fail {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::Screens::FailScreen::FailScreenReferenceHolderMono> holder;
    } fail;

    struct Final {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::Screens::FinalScreen::FinalScreenReferenceHolderMono> holder;
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxProgressPanelReferenceHolderMono>
            chestProgress;
    } finish;

    struct Settings {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::Screens::SettingsScreen::SettingsScreenReferenceHolderMono>
            holder;
        // The switches (also reached through the holder's toggle objects).
        bw::Ref<Packages::Scripts::Runtime::Screens::SettingsScreen::ToggleMono> toggleSound;
        bw::Ref<Packages::Scripts::Runtime::Screens::SettingsScreen::ToggleMono> toggleHaptic;
    } settings;

    struct Consent {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::Screens::GDPRScreen::GDPRScreenReferenceHolderMono> holder;
        // On the body text: opens the privacy page; MoreInfoClicked tells who wants to know.
        bw::Ref<Packages::Scripts::Runtime::Screens::GDPRScreen::RichTextLinkHandlerMono> privacyLink;
    } consent;

    struct Loading {
        bw::Ref<bw::SceneObject> root;
        // Fills the bar when the screen is first switched on; wire `loadEvent` (AddListener)
        // to go on once it is full.
        bw::Ref<Packages::Scripts::Runtime::Screens::LoadingScreen::FakeLoading> loading;
        // The screen's only layout (no holder type: show it with a preset switcher).
        bw::Ref<bw::SceneObject> preset;
    } loading;

    struct RateUs {
        bw::Ref<bw::SceneObject> root;
        // Rate: open the store page (StoreFactory); later: close.
        bw::Ref<bw::Button> buttonRate;
        bw::Ref<bw::Button> buttonLater;
        bw::Ref<bw::SceneObject> preset;
    } rateUs;

    struct ChestBox {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxReferenceHolderMono> holder;
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxSoundReferenceHolderMono> sounds;
        // The prize lists and the diamond prize; handed to ChestBoxImpl.
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxSettingsMono> settings;
    } chestBox;

    struct ChestRoom {
        bw::Ref<bw::SceneObject> root;
        // Its Keys are the shared keys panel of "ReusableUI".
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomReferenceHolderMono> holder;
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomSoundReferenceHolderMono> sounds;
        // The prize chances and diamond chests; handed to ChestRoomImpl.
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomSettingsMono> settings;
    } chestRoom;
};

}  // namespace app
