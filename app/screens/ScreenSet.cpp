/*
 * Gives the chest box, the chest room and the shop of offers a fresh screen for each visit, and
 * defines how a whole set is made, copied, moved and destroyed. Each ForVisit hands its
 * FreshScreen a callback; the callback receives a lookup from an old object to its counterpart and
 * moves the struct's handles across one by one. The root follows from the returned screen, and the
 * result says whether the essential handles are filled. Call ForVisit before reading the handles
 * for a visit, since pointers taken earlier still refer to the previous copy.
 */
#include "app/screens/ScreenSet.h"

// Every handle's type, complete for making, copying and destroying the set.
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
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace app {

namespace {

// Moves a handle over to the same object or component in the new copy of its screen.
template <class T>
void Move(bw::Ref<T>& handle, const screens::FreshScreen::Counterparts& in) {
    // An empty handle stays empty: there is no old object to look up. A filled one must still
    // reach its old object here, because the lookup starts from it.
    if (T* old = handle.Get()) handle = in(*old);
}

// A fresh copy of a screen whose handles are its holder, sounds and settings (the chest box
// and the chest room): the handles follow to the copy; true when the copy has them all.
template <class Screen>
bool HolderScreenForVisit(Screen& set) {
    // The callback holds the set by reference and has to have run by the time this returns, as the
    // check below reads the moved handles.
    bw::SceneObject* screen = set.fresh.ForVisit([&set](const screens::FreshScreen::Counterparts& in) {
        Move(set.holder, in);
        Move(set.sounds, in);
        Move(set.settings, in);
    });
    // Without a new screen the root keeps its former value.
    if (screen) set.root = *screen;
    // Sounds do not count towards the result. With a screen and a holder but empty settings this
    // gives false, although the root has already moved.
    return screen && set.holder && set.settings;
}

}  // namespace

ScreenSet::ScreenSet() = default;
// Copies handles, not screens: a later ForVisit on one set leaves the other set's handles where
// they were.
ScreenSet::ScreenSet(const ScreenSet& other) = default;
ScreenSet::ScreenSet(ScreenSet&& other) noexcept = default;
ScreenSet& ScreenSet::operator=(const ScreenSet& other) = default;
ScreenSet& ScreenSet::operator=(ScreenSet&& other) noexcept = default;
ScreenSet::~ScreenSet() = default;

bool ScreenSet::ChestBox::ForVisit() {
    // The template reaches root, holder, sounds, settings and fresh by name, so both chest structs
    // must keep those names.
    return HolderScreenForVisit(*this);
}

bool ScreenSet::ChestRoom::ForVisit() {
    return HolderScreenForVisit(*this);
}

bool ScreenSet::NativeShop::ForVisit() {
    // A handle added to this struct for something inside the screen needs its own Move here, or it
    // stays on the earlier copy.
    bw::SceneObject* screen = fresh.ForVisit([this](const screens::FreshScreen::Counterparts& in) {
        Move(shop, in);
        Move(preset, in);
        Move(buttonClose, in);
        Move(title, in);
    });
    if (screen) root = *screen;
    // Only the shop itself is required; preset, close button and title may be empty on success.
    return screen && shop;
}

}  // namespace app
