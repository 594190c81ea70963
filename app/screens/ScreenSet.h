#pragma once
// Handles to every screen the screen builder made (BuildScreens.h): each screen's root
// object, its reference holder and the package behaviours on it, and the extra buttons the
// game's flow wires. The handles read empty once the scene that holds them ends.
//
// Each screen's handles are declared in a header of their own (app/screens/handles/) that
// only names the package's types: a source file includes the package headers of the screens
// it reaches into. Making, copying and destroying the set is done in ScreenSet.cpp, where
// every handle's type is complete.

#include "app/screens/handles/ChestBoxHandles.h"
#include "app/screens/handles/ChestRoomHandles.h"
#include "app/screens/handles/ConsentHandles.h"
#include "app/screens/handles/DailyBonusHandles.h"
#include "app/screens/handles/DailyMissionsHandles.h"
#include "app/screens/handles/FailHandles.h"
#include "app/screens/handles/FinalHandles.h"
#include "app/screens/handles/GameHandles.h"
#include "app/screens/handles/LoadingHandles.h"
#include "app/screens/handles/NativeShopHandles.h"
#include "app/screens/handles/NoAdsHandles.h"
#include "app/screens/handles/PauseHandles.h"
#include "app/screens/handles/RateUsHandles.h"
#include "app/screens/handles/ReusableHandles.h"
#include "app/screens/handles/SettingsHandles.h"
#include "app/screens/handles/ShopHandles.h"
#include "app/screens/handles/StartHandles.h"
#include "app/screens/handles/StorageHandles.h"
#include "app/screens/handles/VipHandles.h"
#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Providers {
class ScreenProviderImpl;
}
namespace Packages::Scripts::Runtime::ScreenPreset {
class UIScreensLayer;
}
namespace Packages::Scripts::Runtime::ScreenUtils {
class PendingMono;
}

namespace app::screens {
class Toast;
}

namespace app {

struct ScreenSet {
    ScreenSet();
    ScreenSet(const ScreenSet& other);
    ScreenSet(ScreenSet&& other) noexcept;
    ScreenSet& operator=(const ScreenSet& other);
    ScreenSet& operator=(ScreenSet&& other) noexcept;
    ~ScreenSet();

    // The canvas the screens draw on, the screen provider ("Screens") and its layer check, and
    // the scheduler (`Pending`) the screens' effects run on.
    bw::Ref<bw::SceneObject> canvas;
    bw::Ref<Packages::Scripts::Runtime::Providers::ScreenProviderImpl> provider;
    bw::Ref<Packages::Scripts::Runtime::ScreenPreset::UIScreensLayer> layer;
    bw::Ref<Packages::Scripts::Runtime::ScreenUtils::PendingMono> pending;
    // The short message over every screen (what a tap could not do).
    bw::Ref<screens::Toast> toast;

    using Reusable = screen_handles::Reusable;
    Reusable reusable;

    using Start = screen_handles::Start;
    Start start;

    using Game = screen_handles::Game;
    Game game;

    using Pause = screen_handles::Pause;
    Pause pause;

    using Fail = screen_handles::Fail;
    Fail fail;

    using Final = screen_handles::Final;
    Final finish;

    using Settings = screen_handles::Settings;
    Settings settings;

    using Consent = screen_handles::Consent;
    Consent consent;

    using Loading = screen_handles::Loading;
    Loading loading;

    using RateUs = screen_handles::RateUs;
    RateUs rateUs;

    using ChestBox = screen_handles::ChestBox;
    ChestBox chestBox;

    using ChestRoom = screen_handles::ChestRoom;
    ChestRoom chestRoom;

    using Shop = screen_handles::Shop;
    Shop shop;

    using NativeShop = screen_handles::NativeShop;
    NativeShop nativeShop;

    using Storage = screen_handles::Storage;
    Storage storage;

    using DailyMissions = screen_handles::DailyMissions;
    DailyMissions dailyMissions;

    using DailyBonus = screen_handles::DailyBonus;
    DailyBonus dailyBonus;

    using Vip = screen_handles::Vip;
    Vip vip;

    using NoAds = screen_handles::NoAds;
    NoAds noAds;
};

}  // namespace app
