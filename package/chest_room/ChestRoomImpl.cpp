/*
 * Builds the chest room's working parts and switches its screen presets. The constructor checks
 * what the room cannot do without, creates the prize chooser, keys panel and sounds, and hands
 * them to a presenter that runs the chests. Control then comes back through two presenter events,
 * keys spent and chests opened, and through the button that trades an advert for new keys. Show
 * has to prepare the stored state before it starts the presenter.
 */
#include "package/chest_room/ChestRoomImpl.h"

#include <stdexcept>
#include <string>

#include "package/chest_box/ProductChangerImpl.h"
#include "package/chest_room/ChestRoomPresenterImpl.h"
#include "package/chest_room/ChestRoomPrizeChanceCalculatorImpl.h"
#include "package/chest_room/ChestRoomSoundImpl.h"
#include "package/chest_room/ChestRoomSoundReferenceHolder.h"
#include "package/chest_room/KeysPanelImpl.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

namespace {

// Passes a missing object through as nullptr, so callers need one test for both a missing object
// and an object without a button.
bw::Button* ButtonOf(bw::SceneObject* object) {
    return object ? object->GetComponent<bw::Button>() : nullptr;
}

// Turns an empty scene reference into an exception that names it. It is used for the elements
// without which the room cannot be built; a missing button or sound holder is only logged.
bw::SceneObject& Required(bw::SceneObject* object, const char* name) {
    if (!object) throw std::invalid_argument(std::string("The chest room's ") + name + " is not set");
    return *object;
}

}  // namespace

// The base class receives a copy of screenAds because it is initialised first; the member then
// takes the parameter by move. From there on the body must use the members, as the moved
// parameters are empty.
ChestRoomImpl::ChestRoomImpl(ChestRoomReferenceHolder& chestRoomReferenceHolder,
                             ChestRoomSettings& chestRoomSettings,
                             std::shared_ptr<GameState::ScreenProperties> screenProperties,
                             Store::ProductsContainer& productsContainer,
                             std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
                             std::shared_ptr<Screens::ScreenUtils::ScreenAds> screenAds,
                             std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
                             std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer,
                             Runtime::ScreenUtils::Pending& pending,
                             std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> screenAnalytics)
    : BaseScreenImpl(chestRoomReferenceHolder.ScreenPresetChestRoom(), screenAds),
      _chestRoomReferenceHolder(chestRoomReferenceHolder),
      _screenProperties(std::move(screenProperties)),
      _screenAds(std::move(screenAds)),
      _screenAnalytics(std::move(screenAnalytics)) {
    if (!_chestRoomReferenceHolder)
        throw std::invalid_argument(
            "The chest room's reference holder must be a component of a scene object");
    if (!_screenProperties || !_screenAds || !_screenAnalytics)
        throw std::invalid_argument(
            "The chest room needs the player state, the advert provider and analytics");
    bw::SceneObject& keys = Required(chestRoomReferenceHolder.Keys(), "Keys");
    bw::SceneObject& objectPlace = Required(chestRoomReferenceHolder.ObjectPlace(), "ObjectPlace");

    // The draw of this visit's prize opening.
    auto calculator = std::make_shared<ChestRoomPrizeChanceCalculatorImpl>(
        chestRoomSettings, _screenProperties->ChestRoomFirstLaunch());
    // The presenter's own accessor: its key changes do not reach the keys panel's listener.
    auto presenterProperties = std::make_shared<GameState::ScreenPropertiesImpl>();
    // The chooser works on the chest room's own settings, seen through their chest-box base. It is
    // created before the presenter, which receives it by reference while this screen keeps
    // ownership.
    _productChanger = std::make_unique<ChestBox::ProductChangerImpl>(
        productsContainer, static_cast<ChestBox::ChestBoxSettings&>(chestRoomSettings));
    // The panel shares this screen's accessor, the one through which Show refills the keys.
    _keysPanel = std::make_shared<KeysPanelImpl>(keys, _screenProperties);
    bw::SceneObject* root = chestRoomReferenceHolder.ThisGameObject();
    const ChestRoomSoundReferenceHolder* soundHolder =
        root ? root->GetComponent<ChestRoomSoundReferenceHolder>() : nullptr;
    // Construction goes on without the holder, and the sounds are then built from a null pointer.
    if (!soundHolder)
        bw::Log::Error("The chest room has no ChestRoomSoundReferenceHolder on its root object");
    auto sound = std::make_shared<ChestRoomSoundImpl>(soundHolder);
    // The adverts and analytics are shared rather than moved, because GetKeysClicked still needs
    // them; the flight manager, number and player are handed over for good.
    _chestRoomPresenter = std::make_unique<ChestRoomPresenterImpl>(
        chestRoomReferenceHolder, chestRoomSettings, presenterProperties, productsContainer, *_productChanger,
        calculator, _keysPanel, std::move(diamondFlightManager), _screenAds, objectPlace.Node(),
        std::move(dynamicChangeableNumber), sound, std::move(audioPlayer), pending, _screenAnalytics);

    if (bw::Button* getKeys = ButtonOf(chestRoomReferenceHolder.ButtonGetKeys())) {
        // The button is remembered so that the destructor removes the listener from the very
        // object it was added to, even if the holder later refers to another.
        _buttonGetKeys = getKeys;
        _getKeysListener = getKeys->onClick.AddListener(_lifetime.Guard([this] { GetKeysClicked(); }));
    } else {
        bw::Log::Error("The chest room's ButtonGetKeys has no button; keys cannot be bought back");
    }
    // These callbacks capture this without a guard and rely on the presenter, which this screen
    // alone owns, not outliving it.
    _chestRoomPresenter->OnKeysAreOut().Subscribe([this] { KeysAreOut(); });
    _chestRoomPresenter->OnAllChestOpened().Subscribe([this] { AllChestOpened(); });
}

// The button belongs to the scene and may be gone before the screen, or may never have been found;
// in both cases the Ref is empty and there is nothing to remove.
ChestRoomImpl::~ChestRoomImpl() {
    if (bw::Button* getKeys = _buttonGetKeys.Get()) getKeys->onClick.RemoveListener(_getKeysListener);
}

// The flag and the full set of keys are stored before the base screen and the presenter are shown,
// so both start from the new visit's state. Every call refills the keys to MaxKeys, whatever was
// left from an earlier visit.
void ChestRoomImpl::Show() {
    if (!_screenProperties->ChestRoomFirstLaunch()) _screenProperties->SetChestRoomFirstLaunch(true);
    _screenProperties->SetChestRoomKeysAmount(MaxKeys);
    BaseScreenImpl::Show();
    _chestRoomPresenter->Show();
}

// The click is reported at once, the receipt only after the reward, so the two counts differ by
// the adverts that gave none. The callback is guarded because the advert may end after this screen
// is destroyed.
void ChestRoomImpl::GetKeysClicked() {
    _screenAnalytics->GetMoreKeysClicked();
    _screenAds->ActionAfterReward(_lifetime.Guard([this] {
        // Leaving the no-keys preset also lets KeysAreOut switch to it again when the new keys are
        // spent.
        ScreenPresetsChanger().SetActivePreset(ScreenPresetChestRoom(), true, false);
        _chestRoomPresenter->RestoreKeys();
        _screenAnalytics->GetMoreKeysReceived();
    }));
}

// May be raised while the no-keys preset is already showing; the comparison then avoids activating
// it a second time.
void ChestRoomImpl::KeysAreOut() {
    bw::SceneObject* noKeys = ScreenPresetChestRoomNoKeys();
    if (ScreenPresetsChanger().ActivePresetGo() != noKeys)
        ScreenPresetsChanger().SetActivePreset(noKeys, true, false);
}

// Switches without looking at the current preset, so it also takes over from the no-keys one when
// the last chests were opened by adverts.
void ChestRoomImpl::AllChestOpened() {
    ScreenPresetsChanger().SetActivePreset(ScreenPresetChestRoomAllOpened(), true, false);
}

// This getter and those below keep no copies but ask the holder on each call, so they follow
// changes in the scene. They need the holder to exist still, which only the constructor checks.
bw::SceneObject* ChestRoomImpl::ObjectPlace() const {
    return _chestRoomReferenceHolder->ObjectPlace();
}
bw::SceneObject* ChestRoomImpl::Keys() const {
    return _chestRoomReferenceHolder->Keys();
}
bw::SceneObject* ChestRoomImpl::PanelChests() const {
    return _chestRoomReferenceHolder->PanelChests();
}
bw::SceneObject* ChestRoomImpl::DarkBackground() const {
    return _chestRoomReferenceHolder->DarkBackground();
}
bw::SceneObject* ChestRoomImpl::BackGroundStars() const {
    return _chestRoomReferenceHolder->BackGroundStars();
}
bw::SceneObject* ChestRoomImpl::PanelTitle() const {
    return _chestRoomReferenceHolder->PanelTitle();
}
bw::SceneObject* ChestRoomImpl::ChestRoomHandler() const {
    return _chestRoomReferenceHolder->ChestRoomHandler();
}
// A fresh lookup, separate from the button saved at construction, which is the one carrying the
// click listener.
bw::Button* ChestRoomImpl::ButtonGetKeys() const {
    return ButtonOf(_chestRoomReferenceHolder->ButtonGetKeys());
}
bw::Button* ChestRoomImpl::ButtonNoThanks() const {
    return ButtonOf(_chestRoomReferenceHolder->ButtonNoThanks());
}
bw::Button* ChestRoomImpl::ButtonNext() const {
    return ButtonOf(_chestRoomReferenceHolder->ButtonNext());
}
bw::SceneObject* ChestRoomImpl::ScreenPresetChestRoom() const {
    return _chestRoomReferenceHolder->ScreenPresetChestRoom();
}
// KeysAreOut compares this pointer with the active preset, so it must keep naming the same object
// while the room is open.
bw::SceneObject* ChestRoomImpl::ScreenPresetChestRoomNoKeys() const {
    return _chestRoomReferenceHolder->ScreenPresetChestRoomNoKeys();
}
bw::SceneObject* ChestRoomImpl::ScreenPresetChestRoomAllOpened() const {
    return _chestRoomReferenceHolder->ScreenPresetChestRoomAllOpened();
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
