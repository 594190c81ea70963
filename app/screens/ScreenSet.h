#pragma once
// Handles to every screen the screen builder made (BuildScreens.h): each screen's root
// object, its reference holder and the package behaviours on it, and the extra buttons the
// game's flow wires. The handles read empty once the scene that holds them ends.

#include "app/screens/FreshScreen.h"
#include "app/screens/Toast.h"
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
#include "package/daily_bonus/CustomChestBoxScreen.h"
#include "package/daily_bonus/DailyBonusController.h"
#include "package/daily_bonus/DailyBonusScreen.h"
#include "package/daily_missions/DailyMissionScreenMono.h"
#include "package/daily_missions/MissionScreenDisplayMono.h"
#include "package/daily_missions/MissionsContainerMono.h"
#include "package/daily_missions/TimerDailyMissionsMono.h"
#include "package/native_shop/NativeShopScreen.h"
#include "package/native_shop/ShopStorageButtonSettings.h"
#include "package/native_shop/ShopStorageCharacterView.h"
#include "package/native_shop/ShopStorageProductsInitial.h"
#include "package/offers/HidePopUp.h"
#include "package/offers/VipReward.h"
#include "package/offers/VipScreenOptionState.h"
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
#include "package/store/GetDiamondsButton.h"
#include "package/store/SaleImageView.h"
#include "package/store/ShelfMark.h"
#include "package/store/ShopFactory.h"
#include "package/store/ShopScrolling.h"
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
    // The short message over every screen (what a tap could not do).
    bw::Ref<screens::Toast> toast;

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
        // The "SALE" badge on the store tile, after levels won without opening the store.
        bw::Ref<Packages::Scripts::Runtime::Store::SaleImageView> sale;
        // Hides the wardrobe tile below its level.
        bw::Ref<Packages::Scripts::Runtime::NativeShop::ShopStorageButtonSettings> storageLevel;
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
        // The loudspeaker icon's sound waves, shown while the sound is on.
        bw::Ref<bw::SceneObject> soundWaves;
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
        // The box draws its prize when it is made: every visit gets the box as built.
        screens::FreshScreen fresh;
        // Points the handles above at the box for a new visit; false when it is gone.
        bool ForVisit();
    } chestBox;

    struct ChestRoom {
        bw::Ref<bw::SceneObject> root;
        // Its Keys are the shared keys panel of "ReusableUI".
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomReferenceHolderMono> holder;
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomSoundReferenceHolderMono> sounds;
        // The prize chances and diamond chests; handed to ChestRoomImpl.
        bw::Ref<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomSettingsMono> settings;
        // A room serves one visit (its chests stay open, its draw is made when it is built):
        // every visit gets the room as built.
        screens::FreshScreen fresh;
        // Points the handles above at the room for a new visit; false when it is gone.
        bool ForVisit();
    } chestRoom;

    // The shelf store: its behaviours find what they need in the scene themselves; the flow
    // only shows and hides it (switching the root on and off) and wires the close button. The
    // advert button shows its advert through the scene's RewardedAdvertService.
    struct Shop {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<bw::SceneObject> preset;
        bw::Ref<bw::Button> buttonClose;
        bw::Ref<bw::Button> randomButton;
        bw::Ref<Packages::Scripts::Runtime::Store::ShopFactory> factory;
        bw::Ref<Packages::Scripts::Runtime::Store::ShopScrolling> scrolling;
        bw::Ref<Packages::Scripts::Runtime::Store::ShelfMark> marks;
        bw::Ref<Packages::Scripts::Runtime::Store::GetDiamondsButton> getDiamonds;
    } shop;

    // The shop of offers: show it, then OpenNativeShop(0) for the offer slots or
    // OpenNativeShop(1) for the reward cases (once per scene load, as the shop works). Its
    // behaviours find the catalogue, the counter and the advert service themselves.
    struct NativeShop {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::NativeShop::NativeShopScreen> shop;
        bw::Ref<bw::SceneObject> preset;
        bw::Ref<bw::Button> buttonClose;
        // The ribbon's text ("Special offers"), for the flow to name the shop type shown.
        bw::Ref<bw::Text> title;
        // The shop fills one variant once per life of its object: every visit gets the shop
        // as built.
        screens::FreshScreen fresh;
        // Points the handles above at the shop for a new visit; false when it is gone.
        bool ForVisit();
    } nativeShop;

    // The wardrobe ("ShopScreenStorage"): rebuilds its strip each time it is switched on. The
    // character preview copies the scene object tagged "Player" (the race's player must carry
    // that tag) with the equipped blade.
    struct Storage {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::NativeShop::ShopStorageProductsInitial> grid;
        bw::Ref<Packages::Scripts::Runtime::NativeShop::ShopStorageCharacterView> character;
        bw::Ref<bw::SceneObject> preset;
        bw::Ref<bw::Button> buttonClose;
    } storage;

    // The missions screen finds the cycle and the clock on the object tagged "DailyMissions"
    // and the catalogue on the one tagged "ProductsContainer" when it is first shown. The data
    // object is built with the screens when the assets carry the designer's table; the game
    // reports progress through MissionsContainerMono::MissionsForDayContainerInstance().
    struct DailyMissions {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::DailyMissions::DailyMissionScreenMono> screen;
        bw::Ref<bw::SceneObject> preset;
        bw::Ref<bw::Button> buttonClose;
        // The prize panel first, then the task panels.
        std::vector<bw::Ref<bw::SceneObject>> panels;
        // The data object "DailyMissionsData" (empty without a table).
        bw::Ref<bw::SceneObject> data;
        bw::Ref<Packages::Scripts::Runtime::DailyMissions::MissionsContainerMono> container;
        bw::Ref<Packages::Scripts::Runtime::DailyMissions::TimerDailyMissionsMono> timer;
        // IsShowScreen after a win, NextLevelShowing when the player goes on.
        bw::Ref<Packages::Scripts::Runtime::DailyMissions::MissionScreenDisplayMono> display;
    } dailyMissions;

    // The daily bonus ("DailyBonus", not a screen of the table): switching its root on runs
    // the day check; when a bonus is due its window shows, else nothing does. The collect
    // button pays today's crystals (on the counter only: store them in Amount) or, on the
    // fifth day, opens the chest page ("DailyBonus/DailyBonusChestBox"), whose prize (Prize() or
    // PrizeDiamondsCount()) the flow pays out from its buttons.
    struct DailyBonus {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<Packages::Scripts::Runtime::DailyBonus::DailyBonusScreen> screen;
        bw::Ref<Packages::Scripts::Runtime::DailyBonus::DailyBonusController> controller;
        // Off once the bonus has gone (its hide animation ends by switching it off).
        bw::Ref<bw::SceneObject> window;
        bw::Ref<bw::Button> buttonCollect;
        bw::Ref<bw::SceneObject> chestRoot;
        bw::Ref<Packages::Scripts::Runtime::DailyBonus::CustomChestBoxScreen> chestBox;
        bw::Ref<bw::Button> chestOpenForFree;
        bw::Ref<bw::Button> chestGetPrize;
        bw::Ref<bw::Button> chestNext;
        bw::Ref<bw::Button> chestNoThanks;
    } dailyBonus;

    // The VIP offer: the claim button plays the window's closing animation, whose end hides
    // the screen (HidePopUp: `hideEvent`); starting the VIP level is the flow's. No thanks
    // skips the level (stored Level + 1, scene reload).
    struct Vip {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<bw::SceneObject> preset;
        // ChangeScreenOption(1 or 2) replays an option card's opening.
        bw::Ref<Packages::Scripts::Runtime::Offers::VipScreenOptionState> options;
        bw::Ref<bw::Button> buttonClaim;
        bw::Ref<bw::Button> buttonNoThanks;
        bw::Ref<Packages::Scripts::Runtime::Offers::HidePopUp> hide;
    } vip;

    // The no-ads popup ("NoAdsOffer"): once the offer is granted call reward->GetReward(); it
    // stores the diamonds, flies them into the counter and hides itself after 2 s. Give its
    // flight manager carrier the shared manager first.
    struct NoAds {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<bw::SceneObject> preset;
        bw::Ref<Packages::Scripts::Runtime::Offers::VipReward> reward;
        bw::Ref<Packages::Scripts::Runtime::RewardUI::DiamondFlightManagerMono> flightManager;
        bw::Ref<Packages::Scripts::Runtime::Offers::HidePopUp> hide;
    } noAds;
};

}  // namespace app
