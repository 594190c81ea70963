#pragma once
// The chest room screen over its reference holder. Building it draws the visit's prize opening
// and chooses its main prize; Show refills the three keys, shows the active layout and makes
// the chests appear. The layout follows the keys: the no-keys layout once a chest is opened
// with none left, back to the default when the ButtonGetKeys advert pays out, the all-opened
// layout when the last chest is opened. One object serves one visit.

#include <memory>

#include "package/chest_box/ProductChanger.h"
#include "package/chest_room/ChestRoom.h"
#include "package/chest_room/ChestRoomPrizeChanceCalculator.h"
#include "package/chest_room/ChestRoomReferenceHolder.h"
#include "package/chest_room/ChestRoomSettings.h"
#include "package/chest_room/ChestRoomSound.h"
#include "package/chest_room/KeysPanel.h"
#include "package/core/AudioPlayer.h"
#include "package/core/BaseScreenImpl.h"
#include "package/core/Pending.h"
#include "package/core/ScreenAds.h"
#include "package/core/ScreenAnalytics.h"
#include "package/core/ScreenProperties.h"
#include "package/reward_ui/DiamondFlightManager.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomPresenterImpl;

class ChestRoomImpl : public BaseScreenImpl, public ChestRoom {
  public:
    static constexpr int MaxKeys = 3;

    // The holder (normally ChestRoomReferenceHolderMono, whose object also carries the
    // ChestRoomSoundReferenceHolderMono), the settings, the catalogue and the scheduler must
    // be scene components; the holder must name PanelChests, Keys and ObjectPlace.
    ChestRoomImpl(ChestRoomReferenceHolder& chestRoomReferenceHolder, ChestRoomSettings& chestRoomSettings,
                  std::shared_ptr<GameState::ScreenProperties> screenProperties,
                  Store::ProductsContainer& productsContainer,
                  std::shared_ptr<RewardUI::DiamondFlightManager> diamondFlightManager,
                  std::shared_ptr<Screens::ScreenUtils::ScreenAds> screenAds,
                  std::shared_ptr<RewardUI::DynamicChangeableNumber> dynamicChangeableNumber,
                  std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer,
                  Runtime::ScreenUtils::Pending& pending,
                  std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> screenAnalytics);
    ~ChestRoomImpl() override;

    ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() override {
        return BaseScreenImpl::ScreenPresetsChanger();
    }
    // Marks the room as shown once, sets three keys, shows the active layout and the chests.
    void Show() override;
    void Hide() override { BaseScreenImpl::Hide(); }

    bw::SceneObject* ObjectPlace() const override;
    bw::SceneObject* Keys() const override;
    bw::SceneObject* PanelChests() const override;
    bw::SceneObject* DarkBackground() const override;
    bw::SceneObject* BackGroundStars() const override;
    bw::SceneObject* PanelTitle() const override;
    bw::SceneObject* ChestRoomHandler() const override;
    bw::Button* ButtonGetKeys() const override;
    bw::Button* ButtonNoThanks() const override;
    bw::Button* ButtonNext() const override;
    bw::SceneObject* ScreenPresetChestRoom() const override;
    bw::SceneObject* ScreenPresetChestRoomNoKeys() const override;
    bw::SceneObject* ScreenPresetChestRoomAllOpened() const override;

    ChestRoomPresenterImpl& Presenter() const { return *_chestRoomPresenter; }

  private:
    void GetKeysClicked();
    void KeysAreOut();
    void AllChestOpened();

    bw::Ref<ChestRoomReferenceHolder> _chestRoomReferenceHolder;
    std::shared_ptr<GameState::ScreenProperties> _screenProperties;
    std::shared_ptr<Screens::ScreenUtils::ScreenAds> _screenAds;
    std::shared_ptr<Screens::ScreenUtils::ScreenAnalytics> _screenAnalytics;
    std::unique_ptr<ChestBox::ProductChanger> _productChanger;
    std::shared_ptr<KeysPanel> _keysPanel;
    std::unique_ptr<ChestRoomPresenterImpl> _chestRoomPresenter;
    bw::Ref<bw::Button> _buttonGetKeys;
    bw::Subscription _getKeysListener = 0;
    // Guards the callbacks this hands out.
    bw::Lifetime _lifetime;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
