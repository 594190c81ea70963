/*
 * Builds the chest box screen from its reference holder and routes its three button clicks. The
 * constructor checks the scene objects first, then picks the prize, then hands it to the chest
 * view, and attaches the click listeners last. Both opening paths end in the same two steps,
 * switching the layout and telling the chest view to open, and the view's IsOpened state keeps
 * either path from opening the chest twice. Payout is separate: the pick-up click passes the
 * product to the prize setter. Callbacks go through the lifetime guard because buttons and adverts
 * may call back after the screen is destroyed.
 */
#include "package/chest_box/ChestBoxImpl.h"

#include <stdexcept>
#include <string>

#include "package/chest_box/ChestBoxAnimationEvents.h"
#include "package/chest_box/ChestBoxSoundImpl.h"
#include "package/chest_box/ChestBoxSoundReferenceHolder.h"
#include "package/chest_box/ProductChangerImpl.h"
#include "package/chest_room/ChestRoomPrizeSetterImpl.h"
#include "platform/core/Log.h"
#include "platform/core/SceneNode.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

namespace {

// A null object gives a null button, so unset references in the holder can be passed in directly.
bw::Button* ButtonOf(bw::SceneObject* object) {
    return object ? object->GetComponent<bw::Button>() : nullptr;
}

ChestBoxReferenceHolder& Checked(const bw::Ref<ChestBoxReferenceHolder>& holder) {
    if (!holder)
        throw std::invalid_argument("The chest box's reference holder must be a component of a scene object");
    return *holder;
}

// For buttons the screen can't work without; `name` only serves the exception text.
bw::Button& RequiredButton(bw::SceneObject* object, const char* name) {
    bw::Button* button = ButtonOf(object);
    if (!button) throw std::invalid_argument(std::string("The chest box's ") + name + " has no button");
    return *button;
}

// The name of the prize's model object, which the analytics sink receives.
std::string PrizeId(const Store::Product& prize) {
    // A prize without a model is reported under an empty name.
    return prize.Object3D() ? prize.Object3D()->Root().Name() : std::string();
}

}  // namespace

// The base class is initialised before the members, so it gets its copy of screenAds before the
// pointer is moved into _screenAds. From then on the body must use the members, as the moved
// parameters are empty.
ChestBoxImpl::ChestBoxImpl(ChestBoxReferenceHolder& referenceHolder,
                           Store::ProductsContainer& productsContainer, ChestBoxSettings& chestBoxSettings,
                           Runtime::ScreenUtils::Pending& pending,
                           std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer,
                           std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
                           std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
                           std::shared_ptr<Screens::ScreenUtils::ScreenAds> screenAds,
                           std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> screenAnalytics)
    : BaseScreenImpl(referenceHolder.ScreenPresetChestBox(), screenAds),
      _referenceHolder(referenceHolder),
      _screenAds(std::move(screenAds)),
      _screenAnalytics(std::move(screenAnalytics)) {
    ChestBoxReferenceHolder& holder = Checked(_referenceHolder);
    if (!_screenAds || !_screenAnalytics)
        throw std::invalid_argument("The chest box needs the advert provider and analytics");
    bw::SceneObject* chestObject = holder.ChestObject();
    if (!chestObject) throw std::invalid_argument("The chest box's ChestObject is not set");
    auto* events = chestObject->GetComponent<ChestBoxAnimationEvents>();
    if (!events)
        throw std::invalid_argument("The chest box's chest object " + chestObject->Name() +
                                    " has no ChestBoxAnimationEvents");
    bw::Button& adsOpen = RequiredButton(holder.ButtonAdsOpen(), "ButtonAdsOpen");
    bw::Button& freeOpen = RequiredButton(holder.ButtonFreeOpen(), "ButtonFreeOpen");
    bw::Button& pickUp = RequiredButton(holder.ButtonPickUp(), "ButtonPickUp");

    // The prize has to exist before the chest view is built, because the view takes it as a
    // constructor argument.
    _productChanger = std::make_unique<ProductChangerImpl>(productsContainer, chestBoxSettings);
    _prize = _productChanger->Product();

    bw::SceneNode* root = holder.ThisTransform();
    const ChestBoxSoundReferenceHolder* soundHolder =
        root ? root->Owner().GetComponent<ChestBoxSoundReferenceHolder>() : nullptr;
    // Missing sounds are logged rather than thrown: the sound object is then built with nullptr
    // and the screen still opens.
    if (!soundHolder) bw::Log::Error("The chest box has no ChestBoxSoundReferenceHolder on its root object");
    auto sounds = std::make_shared<ChestBoxSoundImpl>(soundHolder);

    _chestView = std::make_unique<ChestViewImpl>(*chestObject, _prize, pending, std::move(audioPlayer),
                                                 sounds, *events, chestBoxSettings);
    // The analytics pointer is copied, not moved, because OpenedForAds still reports through it.
    _prizeSetter = std::make_shared<ChestRoom::ChestRoomPrizeSetterImpl>(
        std::move(diamondFlightManager), std::move(dynamicChangeableNumber), pending, productsContainer,
        _screenAnalytics);
    _adsButton = std::make_unique<AdsButtonImpl>(adsOpen, _screenAds);

    // Listeners come after every check above. If a constructor throws, its destructor doesn't run,
    // so a listener added earlier would stay on its button.
    Listen(pickUp, &ChestBoxImpl::PickUpClicked);
    Listen(freeOpen, &ChestBoxImpl::FreeOpenClicked);
    Listen(adsOpen, &ChestBoxImpl::AdsOpenClicked);
}

// The buttons belong to the scene and can outlive this screen, so its listeners are taken off
// them; buttons already gone are skipped.
ChestBoxImpl::~ChestBoxImpl() {
    for (const ButtonListener& listener : _listeners) {
        if (bw::Button* button = listener.button.Get()) button->onClick.RemoveListener(listener.subscription);
    }
}

// Keeps each subscription with its button, since the destructor needs both to remove the listener.
void ChestBoxImpl::Listen(bw::Button& button, void (ChestBoxImpl::*handler)()) {
    const bw::Subscription subscription =
        button.onClick.AddListener(_lifetime.Guard([this, handler] { (this->*handler)(); }));
    _listeners.push_back({bw::Ref<bw::Button>(button), subscription});
}

// Without a root object nothing is paid and the button stays pressable. SetPrize has to come
// before ApplyPrize, which is given no product of its own.
void ChestBoxImpl::PickUpClicked() {
    bw::SceneNode* root = _referenceHolder ? _referenceHolder->ThisTransform() : nullptr;
    if (!root) return;
    _prizeSetter->SetPrize(_productChanger->Product());
    _prizeSetter->ApplyPrize(*root, PrizeRadius);
    // The prize is collected once.
    if (bw::Button* pickUp = ButtonPickUp()) pickUp->interactable = false;
}

// Opens at once and, unlike the advert path, reports nothing to analytics.
void ChestBoxImpl::FreeOpenClicked() {
    if (_chestView->IsOpened()) return;
    ScreenPresetsChanger().SetActivePreset(ScreenPresetOpenClicked(), true, false);
    _chestView->OpenChestBox();
}

void ChestBoxImpl::AdsOpenClicked() {
    // An advert for a chest that is already open would pay nothing.
    if (_chestView->IsOpened()) return;
    // The reward arrives later, possibly after this screen is destroyed, so the callback is
    // guarded.
    _screenAds->ActionAfterReward(_lifetime.Guard([this] { OpenedForAds(); }));
}

// Checks again because the free button may have opened the chest between the advert click and the
// reward; in that case there is neither a second opening nor a report.
void ChestBoxImpl::OpenedForAds() {
    if (_chestView->IsOpened()) return;
    _screenAnalytics->ChestBoxOpened(PrizeId(*_prize));
    ScreenPresetsChanger().SetActivePreset(ScreenPresetOpenClicked(), true, false);
    _chestView->OpenChestBox();
}

bw::SceneObject* ChestBoxImpl::Background() const {
    return _referenceHolder->Background();
}
bw::SceneObject* ChestBoxImpl::PanelTitle() const {
    return _referenceHolder->PanelTitle();
}
bw::SceneObject* ChestBoxImpl::ChestObject() const {
    return _referenceHolder->ChestObject();
}
bw::Button* ChestBoxImpl::ButtonAdsOpen() const {
    return ButtonOf(_referenceHolder->ButtonAdsOpen());
}
// The constructor doesn't require this button, so callers must be ready for nullptr.
bw::Button* ChestBoxImpl::ButtonNoThanks() const {
    return ButtonOf(_referenceHolder->ButtonNoThanks());
}
bw::Button* ChestBoxImpl::ButtonFreeOpen() const {
    return ButtonOf(_referenceHolder->ButtonFreeOpen());
}
bw::Button* ChestBoxImpl::ButtonPickUp() const {
    return ButtonOf(_referenceHolder->ButtonPickUp());
}
// The same object the constructor gives to the base class as its starting layout.
bw::SceneObject* ChestBoxImpl::ScreenPresetChestBox() const {
    return _referenceHolder->ScreenPresetChestBox();
}
bw::SceneObject* ChestBoxImpl::ScreenPresetOpenClicked() const {
    return _referenceHolder->ScreenPresetOpenClicked();
}
bw::SceneObject* ChestBoxImpl::ScreenPresetOpenForFree() const {
    return _referenceHolder->ScreenPresetOpenForFree();
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
