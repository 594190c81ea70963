#pragma once
// The chest room's presenter. Built with the visit's main prize (the chest-box prize chooser's
// choice), it builds the chests' view and the main prize display. Keys are read and written
// through its own player-state accessor, whose change notice nobody hears: a key it spends
// dims one key picture through the keys panel directly.

#include <memory>

#include "package/chest_box/ProductChanger.h"
#include "package/chest_room/ChestRoomPresenter.h"
#include "package/chest_room/ChestRoomPrizeChanceCalculator.h"
#include "package/chest_room/ChestRoomReferenceHolder.h"
#include "package/chest_room/ChestRoomSettings.h"
#include "package/chest_room/ChestRoomSound.h"
#include "package/chest_room/KeysPanel.h"
#include "package/core/AudioPlayer.h"
#include "package/core/Pending.h"
#include "package/core/ScreenAds.h"
#include "package/core/ScreenAnalytics.h"
#include "package/core/ScreenProperties.h"
#include "package/reward_ui/DiamondFlightManager.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace bw {
class SceneNode;
}

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomViewImpl;
class MainPrizePanelImpl;

class ChestRoomPresenterImpl final : public ChestRoomPresenter {
  public:
    static constexpr int MaxKeys = 3;

    // The holder, the settings, the catalogue and the scheduler must be scene components.
    ChestRoomPresenterImpl(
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
        std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> screenAnalytics);
    ~ChestRoomPresenterImpl() override;
    ChestRoomPresenterImpl(const ChestRoomPresenterImpl&) = delete;
    ChestRoomPresenterImpl& operator=(const ChestRoomPresenterImpl&) = delete;

    bw::Event<>& OnKeysAreOut() override { return _onKeysAreOut; }
    bw::Event<>& OnAllChestOpened() override { return _onAllChestOpened; }
    std::shared_ptr<Screens::ChestRoom::ChestRoomSound> ChestRoomSound() const override {
        return _chestRoomSound;
    }
    void RestoreKeys() override;
    // Fatal configuration errors: "Product object with id: <id> does not have DiamondPrize
    // component" when the room's diamond product has no DiamondPrize on its model, "No
    // suitable product found" when the catalogue has no product with that id.
    std::shared_ptr<Store::Product> GetProduct() override;
    void ChesClicked(const std::shared_ptr<SmallChestView>& smallChestView) override;
    std::shared_ptr<ChestRoomPrizeSetter> GetPrizeSetter() override;
    void Show() override;

    const std::shared_ptr<Store::Product>& MainPrize() const { return _mainPrize; }
    ChestRoomViewImpl& View() const { return *_viewSmallChests; }
    MainPrizePanelImpl& MainPrizePanel() const { return *_mainPrizePanel; }

  private:
    void OpenSmallChest(const std::shared_ptr<SmallChestView>& smallChest);

    bw::Event<> _onKeysAreOut;
    bw::Event<> _onAllChestOpened;
    bw::Ref<ChestRoomSettings> _chestRoomSettings;
    std::shared_ptr<GameState::ScreenProperties> _screenProperties;
    bw::Ref<Store::ProductsContainer> _productsContainer;
    std::shared_ptr<ChestRoomPrizeChanceCalculator> _chestRoomPrizeChanceCalculator;
    std::shared_ptr<KeysPanel> _keysPanel;
    std::shared_ptr<RewardUI::DiamondFlightManager> _diamondFlightManager;
    std::unique_ptr<ChestRoomViewImpl> _viewSmallChests;
    std::shared_ptr<Screens::ScreenUtils::ScreenAds> _screenAds;
    std::shared_ptr<Store::Product> _mainPrize;
    std::shared_ptr<RewardUI::DynamicChangeableNumber> _dynamicChangeableNumber;
    bw::Ref<Runtime::ScreenUtils::Pending> _pending;
    std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> _screenAnalytics;
    std::shared_ptr<Screens::ChestRoom::ChestRoomSound> _chestRoomSound;
    std::unique_ptr<MainPrizePanelImpl> _mainPrizePanel;
    // Guards the callbacks this hands out.
    bw::Lifetime _lifetime;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
