/*
 * Stands in for the game around a built set of screens, so that tests and the preview can open
 * them by name. The component types are registered first, then the scene is built, and the rig is
 * constructed over the resulting set. The rig creates the audio player, diamond counter and
 * diamond flights, and passes these and one common adverts object to the screen classes that need
 * them. Screens without a class here get only a presets changer, kept by name. Open switches the
 * object on and then shows it through its class or its changer.
 */
#include "tests/app/screens/ScreensRig.h"

#include <stdexcept>

#include "package/chest_box/ChestBoxImpl.h"
#include "package/chest_box/ChestBoxReferenceHolderMono.h"
#include "package/chest_box/ChestBoxSettingsMono.h"
#include "package/chest_box/RegisterChestBoxTypes.h"
#include "package/chest_room/ChestRoomImpl.h"
#include "package/chest_room/ChestRoomReferenceHolderMono.h"
#include "package/chest_room/ChestRoomSettingsMono.h"
#include "package/chest_room/RegisterChestRoomTypes.h"
#include "package/core/AudioPlayerImpl.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/core/OrvaneScreensName.h"
#include "package/core/PendingMono.h"
#include "package/core/RegisterPackageCoreTypes.h"
#include "package/core/ScreenAnalyticsImpl.h"
#include "package/core/ScreenPresetsChangerImpl.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/daily_bonus/RegisterDailyBonusTypes.h"
#include "package/daily_missions/RegisterDailyMissionsTypes.h"
#include "package/native_shop/RegisterNativeShopTypes.h"
#include "package/native_shop/ShopStorageProductsInitial.h"
#include "package/offers/RegisterOffersTypes.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberMono.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "package/reward_ui/RegisterRewardUiTypes.h"
#include "package/screens/FailScreenImpl.h"
#include "package/screens/FailScreenReferenceHolderMono.h"
#include "package/screens/FinalScreenImpl.h"
#include "package/screens/FinalScreenReferenceHolderMono.h"
#include "package/screens/GDPRScreenImpl.h"
#include "package/screens/GDPRScreenReferenceHolderMono.h"
#include "package/screens/GameScreenImpl.h"
#include "package/screens/GameScreenReferenceHolderMono.h"
#include "package/screens/PauseScreenImpl.h"
#include "package/screens/PauseScreenReferenceHolderMono.h"
#include "package/screens/RegisterScreensTypes.h"
#include "package/screens/SettingsScreenImpl.h"
#include "package/screens/SettingsScreenReferenceHolderMono.h"
#include "package/screens/StartScreenImpl.h"
#include "package/screens/StartScreenReferenceHolderMono.h"
#include "package/store/RegisterStoreTypes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RegisterUiTypes.h"

namespace screenstest {

namespace Runtime = Packages::Scripts::Runtime;
using Runtime::StaticFields::OrvaneScreensName;

// May be called from several places: the lambda initialises a function-local static, so the
// registrations run on the first call only, and later calls just return. It has to run before
// screens are built, as the preview does.
void RegisterScreenTypes() {
    static const bool registered = [] {
        bw::ComponentRegistry& registry = bw::ComponentRegistry::Global();
        bw::RegisterUiTypes(registry);
        Runtime::RegisterPackageCoreTypes(registry);
        Runtime::Screens::RegisterScreensTypes(registry);
        Runtime::RewardUI::RegisterRewardUiTypes(registry);
        Runtime::Screens::ChestBox::RegisterChestBoxTypes(registry);
        Runtime::Screens::ChestRoom::RegisterChestRoomTypes(registry);
        Runtime::Store::RegisterStoreTypes(registry);
        Runtime::NativeShop::RegisterNativeShopTypes(registry);
        Runtime::DailyMissions::RegisterDailyMissionsTypes(registry);
        Runtime::DailyBonus::RegisterDailyBonusTypes(registry);
        Runtime::Offers::RegisterOffersTypes(registry);
        return true;
    }();
    (void)registered;
}

// Dereferences the set's references straight away, so the set must come from a finished build
// whose scene is still loaded. The catalogue may be null, and then the two chest screens are not
// created.
ScreensRig::ScreensRig(const app::ScreenSet& screens, Runtime::Store::ProductsContainer* catalogue)
    : set(screens) {
    // Comes first because both the counter and the flights below are constructed with this player.
    audio = std::make_shared<Runtime::Sound::AudioPlayerImpl>(
        std::make_shared<Runtime::Sound::AudioSourceGetterImpl>(*set.reusable.audioController));
    counter = std::make_shared<Runtime::RewardUI::DynamicChangeableNumberImpl>(
        *set.reusable.counterProvider,
        std::make_shared<Runtime::RewardUI::DynamicChangeableNumberSoundImpl>(*set.reusable.counterSound),
        audio);
    // The carrier in the scene gets the same counter that the final and chest screens receive
    // below, so code that reaches it through the scene works on the same number.
    set.reusable.counterCarrier->SetDynamicChangeableNumber(counter);
    flights = std::make_shared<Runtime::RewardUI::DiamondFlightManagerImpl>(
        *set.reusable.diamondProvider,
        std::make_shared<Runtime::RewardUI::DiamondFlightSoundImpl>(*set.reusable.flightSound), audio);
    // As with the counter, the scene's manager component and the screens share one flight manager.
    set.reusable.flightManager->SetDiamondFlightManager(flights);
    auto analytics = std::make_shared<Runtime::Screens::ScreenUtils::ScreenAnalyticsImpl>(
        std::make_shared<Runtime::GameState::ScreenPropertiesImpl>());

    start = std::make_unique<Runtime::Screens::StartScreen::StartScreenImpl>(*set.start.holder);
    // The same ads object goes to several screens and to each changer made in AddChanger. Setting
    // its ready flag after construction, as the preview does, therefore reaches all of them.
    game = std::make_unique<Runtime::Screens::GameScreen::GameScreenImpl>(*set.game.holder, ads);
    pause = std::make_unique<Runtime::Screens::PauseScreen::PauseScreenImpl>(*set.pause.holder);
    fail = std::make_unique<Runtime::Screens::FailScreen::FailScreenImpl>(*set.fail.holder, ads);
    finish = std::make_unique<Runtime::Screens::FinalScreen::FinalScreenImpl>(
        *set.finish.holder, *set.pending, flights, counter, ads, analytics);
    settings = std::make_unique<Runtime::Screens::SettingsScreen::SettingsScreenImpl>(*set.settings.holder);
    consent = std::make_unique<Runtime::Screens::GDPRScreen::GDPRScreenImpl>(*set.consent.holder);
    // These names have no branch in Screen, so without a changer here Open would switch their
    // objects on but show no preset.
    AddChanger(OrvaneScreensName::Loading, set.loading.preset.Get());
    AddChanger(OrvaneScreensName::RateUs, set.rateUs.preset.Get());
    AddChanger(OrvaneScreensName::Shop, set.shop.preset.Get());
    AddChanger(OrvaneScreensName::NativeShop, set.nativeShop.preset.Get());
    AddChanger(Runtime::NativeShop::ShopStorageProductsInitial::ObjectName, set.storage.preset.Get());
    AddChanger(OrvaneScreensName::DailyMissions, set.dailyMissions.preset.Get());
    AddChanger(OrvaneScreensName::VipLevel, set.vip.preset.Get());
    // The text must equal the object's name under the provider, because Open uses the same string
    // to find the node and the changer.
    AddChanger("NoAdsOffer", set.noAds.preset.Get());
    // Without a catalogue chestBox and chestRoom stay null. Screen and Changer then return null
    // for their names, and Open does no more than switch the object on.
    if (catalogue) {
        chestBox = std::make_unique<Runtime::Screens::ChestBox::ChestBoxImpl>(
            *set.chestBox.holder, *catalogue, *set.chestBox.settings, *set.pending, audio, flights, counter,
            ads, analytics);
        chestRoom = std::make_unique<Runtime::Screens::ChestRoom::ChestRoomImpl>(
            *set.chestRoom.holder,
            static_cast<Runtime::Screens::ChestRoom::ChestRoomSettings&>(*set.chestRoom.settings),
            std::make_shared<Runtime::GameState::ScreenPropertiesImpl>(), *catalogue, flights, ads, counter,
            audio, *set.pending, analytics);
    }
}

// Defined here, where the included headers make the screen classes complete, as the unique_ptr
// members need in order to delete them.
ScreensRig::~ScreensRig() = default;

// The rig keeps ownership of what it returns, so the pointer is good only as long as the rig. Null
// means that the name has no screen class here, or that a chest screen was not created.
Runtime::Screens::BaseScreenImpl* ScreensRig::Screen(std::string_view name) const {
    if (name == OrvaneScreensName::StartScreen) return start.get();
    if (name == OrvaneScreensName::GameScreen) return game.get();
    if (name == OrvaneScreensName::Pause) return pause.get();
    if (name == OrvaneScreensName::Fail) return fail.get();
    if (name == OrvaneScreensName::Final) return finish.get();
    if (name == OrvaneScreensName::Settings) return settings.get();
    if (name == OrvaneScreensName::GDPR) return consent.get();
    if (name == OrvaneScreensName::ChestBoxScreen) return chestBox.get();
    if (name == OrvaneScreensName::ChestRoomScreen) return chestRoom.get();
    return nullptr;
}

// Looks among the changers added by name first, then asks the screen class for its own. For the
// pause name there is no added entry, so the result is the changer inside the PauseScreenImpl.
// Null means the name has neither.
Runtime::ScreenPreset::ScreenPresetsChangerImpl* ScreensRig::Changer(std::string_view name) const {
    if (auto found = _changers.find(name); found != _changers.end()) return found->second.get();
    if (Runtime::Screens::BaseScreenImpl* screen = Screen(name)) return &screen->ScreenPresetsChanger();
    return nullptr;
}

// The preset is chosen here once, which is why Open can call ShowActivePreset without naming one.
// The key is copied into a string, so the map does not depend on the caller's text.
void ScreensRig::AddChanger(std::string_view name, bw::SceneObject* preset) {
    auto changer = std::make_unique<Runtime::ScreenPreset::ScreenPresetsChangerImpl>(ads);
    changer->SetActivePreset(preset, false, true);
    _changers.emplace(std::string(name), std::move(changer));
}

void ScreensRig::Open(std::string_view name) {
    Runtime::Screens::BaseScreenImpl* screen = Screen(name);
    Runtime::ScreenPreset::ScreenPresetsChangerImpl* changer = Changer(name);
    bw::SceneNode* node = set.provider->Owner().Node().Find(std::string(name));
    // Only a name with no object under the provider is an error, and it is thrown before anything
    // is switched on. An object without a changer is accepted below.
    if (!node) throw std::invalid_argument("the rig cannot open " + std::string(name));
    node->Owner().SetActive(true);
    // A screen that shows itself when switched on (the daily bonus, its chest).
    if (!changer) return;
    // A screen class is preferred, so that its own Show runs and not just the preset. Final takes
    // this branch, while Shop, which has only an added changer, takes the other.
    if (screen) {
        screen->Show();
    } else {
        changer->ShowActivePreset();
    }
}

}  // namespace screenstest
