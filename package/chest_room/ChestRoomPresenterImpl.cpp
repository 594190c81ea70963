/*
 * Takes a chest tap from key or advert to the opening, and supplies the prizes and payouts the
 * chests ask for. A tap spends a stored key or waits for an advert's reward; both paths meet in
 * OpenSmallChest, which reports spent keys before the opening and a finished room after it. The
 * key count lives in the screen properties, while the key pictures and advert badges are separate
 * displays set by hand here, so code that changes the count must update them too.
 */
#include "package/chest_room/ChestRoomPresenterImpl.h"

#include <stdexcept>
#include <string>

#include "package/chest_room/ChestRoomPrizeSetterImpl.h"
#include "package/chest_room/ChestRoomViewImpl.h"
#include "package/chest_room/MainPrizePanelImpl.h"
#include "package/core/RuntimeUtils.h"
#include "package/reward_ui/DiamondPrize.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

ChestRoomPresenterImpl::ChestRoomPresenterImpl(
    ChestRoomReferenceHolder& chestRoomReferenceHolder, ChestRoomSettings& chestRoomSettings,
    std::shared_ptr<GameState::ScreenProperties> screenProperties,
    Store::ProductsContainer& productsContainer, ChestBox::ProductChanger& productsChanger,
    std::shared_ptr<ChestRoomPrizeChanceCalculator> chestRoomPrizeChanceCalculator,
    std::shared_ptr<KeysPanel> keysPanel,
    std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
    std::shared_ptr<Screens::ScreenUtils::ScreenAds> screenAds, bw::SceneNode& objectPlace,
    std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
    std::shared_ptr<Screens::ChestRoom::ChestRoomSound> chestRoomSound,
    std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer, Runtime::ScreenUtils::Pending& pending,
    std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> screenAnalytics)
    : _chestRoomSettings(chestRoomSettings),
      _screenProperties(std::move(screenProperties)),
      _productsContainer(productsContainer),
      _chestRoomPrizeChanceCalculator(std::move(chestRoomPrizeChanceCalculator)),
      _keysPanel(std::move(keysPanel)),
      _diamondFlightManager(std::move(diamondFlightManager)),
      _screenAds(std::move(screenAds)),
      _dynamicChangeableNumber(std::move(dynamicChangeableNumber)),
      _pending(pending),
      _screenAnalytics(std::move(screenAnalytics)),
      _chestRoomSound(std::move(chestRoomSound)) {
    // Pointers taken over by the initialiser list are tested through the members, because the
    // moved-from parameters are empty by now. audioPlayer is still intact here, as it is moved
    // into the view further down.
    if (!_screenProperties || !_chestRoomPrizeChanceCalculator || !_keysPanel || !_diamondFlightManager ||
        !_screenAds || !_dynamicChangeableNumber || !_screenAnalytics || !_chestRoomSound || !audioPlayer)
        throw std::invalid_argument("The chest room's presenter is missing a collaborator");
    if (!_productsContainer)
        throw std::invalid_argument("The chest room's catalogue must be a component of a scene object");
    bw::SceneObject* panelChests = chestRoomReferenceHolder.PanelChests();
    if (!panelChests) throw std::invalid_argument("The chest room's PanelChests is not set");

    // Fetched before the panel that displays it is built; GetProduct later returns this same
    // pointer, so the prize on show is the one won.
    _mainPrize = productsChanger.Product();
    // The view receives this presenter while _viewSmallChests and _mainPrizePanel are still null,
    // so its constructor must not call back into methods that use them, such as RestoreKeys or
    // GetProduct.
    _viewSmallChests =
        std::make_unique<ChestRoomViewImpl>(chestRoomSettings, *this, panelChests->Node(), pending,
                                            std::move(audioPlayer), _chestRoomSound, _screenAds);
    _mainPrizePanel = std::make_unique<MainPrizePanelImpl>(_mainPrize, objectPlace);
}

// Defaulted here because the unique_ptr members need the complete view and panel types, which the
// header only forward-declares.
ChestRoomPresenterImpl::~ChestRoomPresenterImpl() = default;

void ChestRoomPresenterImpl::Show() {
    _viewSmallChests->ShowChests();
}

// Sets the count rather than adding to it: with 1 key left the result is 3, not 4.
void ChestRoomPresenterImpl::RestoreKeys() {
    _screenProperties->SetChestRoomKeysAmount(MaxKeys);
    _viewSmallChests->SetOpenForAds(false);
    _keysPanel->RestoreKeys();
}

void ChestRoomPresenterImpl::ChesClicked(const std::shared_ptr<SmallChestView>& smallChestView) {
    const int keys = _screenProperties->ChestRoomKeysAmount();
    if (keys > 0) {
        // Spent before the opening, since OpenSmallChest reads the count again: the last key takes
        // it from 1 to 0, and that same tap already reports the keys as out.
        _screenProperties->SetChestRoomKeysAmount(keys - 1);
        _keysPanel->UseKey();
        OpenSmallChest(smallChestView);
        return;
    }
    // With no key and no advert ready the tap has no effect.
    if (!_screenAds->RewardIsLoaded()) return;
    std::weak_ptr<SmallChestView> chest = smallChestView;
    // The reward can arrive after the chest or this presenter is gone, hence the weak pointer and
    // the guard. It opens this one chest directly and leaves the key count alone.
    _screenAds->ActionAfterReward(_lifetime.Guard([this, chest] {
        if (std::shared_ptr<SmallChestView> rewarded = chest.lock()) OpenSmallChest(rewarded);
    }));
}

void ChestRoomPresenterImpl::OpenSmallChest(const std::shared_ptr<SmallChestView>& smallChest) {
    // Runs for advert openings too, so OnKeysAreOut can fire several times in a visit and its
    // listeners must accept repeats. If the last key opens the last chest, both events fire, this
    // one first, which lets the all-opened layout replace the no-keys one.
    if (_screenProperties->ChestRoomKeysAmount() <= 0) {
        _viewSmallChests->SetOpenForAds(true);
        _onKeysAreOut.Invoke();
    }
    _viewSmallChests->OpenChest(smallChest);
    if (_viewSmallChests->IsAllChestOpened()) _onAllChestOpened.Invoke();
}

std::shared_ptr<ChestRoomPrizeSetter> ChestRoomPresenterImpl::GetPrizeSetter() {
    // A fresh setter per call, because each one stores its own prize and radius.
    return std::make_shared<ChestRoomPrizeSetterImpl>(_diamondFlightManager, _dynamicChangeableNumber,
                                                      *_pending, *_productsContainer, _screenAnalytics);
}

std::shared_ptr<Store::Product> ChestRoomPresenterImpl::GetProduct() {
    // IsPrize advances the reveal counter, so GetProduct must run exactly once per revealed chest;
    // an extra call would shift the main prize to another chest.
    if (_chestRoomPrizeChanceCalculator->IsPrize()) {
        // The main prize comes out of this chest: it is no longer waiting above the chests.
        _mainPrizePanel->TakeDown();
        return _mainPrize;
    }
    const int diamondId = _chestRoomSettings->IdDiamondProduct();
    for (const std::shared_ptr<Store::Product>& product : _productsContainer->Products()) {
        if (!product || product->Id() != diamondId) continue;
        const std::shared_ptr<bw::Template>& model = product->Object3D();
        auto* diamondPrize =
            model ? model->Root().GetComponentInChildren<RewardUI::DiamondPrize>(true) : nullptr;
        if (!diamondPrize)
            UtilsPackage::RuntimeUtils::LogAndCrash(
                "Product object with id: " + std::to_string(product->Id()) +
                " does not have DiamondPrize component");
        const Vector2Int range = _chestRoomSettings->RangeOfCrystals();
        // The upper bound is excluded: a range of 10 to 20 yields 10 to 19. The amount is written
        // onto the catalogue product's shared model, so the next draw overwrites it.
        diamondPrize->SetReward(bw::Random::Range(range.x, range.y));
        return product;
    }
    UtilsPackage::RuntimeUtils::LogAndCrash("No suitable product found");
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
