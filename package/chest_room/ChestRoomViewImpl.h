#pragma once
// The small chests of the room, one per child of PanelChests in child order. A tap on a chest
// goes to the presenter; the chests' animation moments play the room's sounds; an opened chest
// gets its prize placed on it and paid out at its flash.

#include <memory>
#include <vector>

#include "package/chest_room/ChestRoomPresenter.h"
#include "package/chest_room/ChestRoomSettings.h"
#include "package/chest_room/ChestRoomSound.h"
#include "package/chest_room/ChestRoomView.h"
#include "package/chest_room/SmallChestView.h"
#include "package/core/AudioPlayer.h"
#include "package/core/Pending.h"
#include "package/core/ScreenAds.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace bw {
class SceneNode;
}

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomPrizeSetter;

class ChestRoomViewImpl final : public ChestRoomView {
  public:
    // Seconds between the appearances of two chests.
    static constexpr float ShowStep = 0.1f;
    // Idle moves: one every 0.5 s, 500 of them.
    static constexpr float IdlePeriod = 0.5f;
    static constexpr int IdleCount = 500;

    // A child of `panelChests` without a SmallChestReferenceHolder is a fatal configuration
    // error "Object with name <child> does not have SmallChestView component ". The settings
    // and the scheduler must be scene components; the presenter must outlive the view.
    ChestRoomViewImpl(ChestRoomSettings& chestRoomSettings, ChestRoomPresenter& chestRoomPresenter,
                      bw::SceneNode& panelChests, Runtime::ScreenUtils::Pending& pending,
                      std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer,
                      std::shared_ptr<Screens::ChestRoom::ChestRoomSound> chestRoomSound,
                      std::shared_ptr<Screens::ScreenUtils::ScreenAds> screenAds);
    ~ChestRoomViewImpl() override;
    ChestRoomViewImpl(const ChestRoomViewImpl&) = delete;
    ChestRoomViewImpl& operator=(const ChestRoomViewImpl&) = delete;

    bool IsAllChestOpened() const override;
    void OpenChest(const std::shared_ptr<SmallChestView>& smallChestView) override;
    void SetOpenForAds(bool isOpenForAds) override;
    void ShowChests() override;

    const std::vector<std::shared_ptr<SmallChestView>>& SmallChests() const { return _smallChests; }

  private:
    struct ButtonListener {
        bw::Ref<bw::Button> button;
        bw::Subscription subscription = 0;
    };

    // Places a copy of the revealed prize's model on the chest and hands the prize to the
    // chest's payout.
    void CreatePrize(SmallChestView& smallChest, ChestRoomPrizeSetter& prizeSetter);

    bw::Ref<ChestRoomSettings> _chestRoomSettings;
    ChestRoomPresenter* _chestRoomPresenter;
    bw::Ref<Runtime::ScreenUtils::Pending> _pending;
    std::vector<std::shared_ptr<SmallChestView>> _smallChests;
    std::shared_ptr<Screens::ChestRoom::ChestRoomSound> _chestRoomSound;
    std::shared_ptr<Screens::ScreenUtils::ScreenAds> _screenAds;
    std::shared_ptr<Runtime::Sound::AudioPlayer> _audioPlayer;
    bw::Vec2 _radius{50, 100};
    std::vector<ButtonListener> _buttonListeners;
    // Guards the callbacks this hands out.
    bw::Lifetime _lifetime;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
