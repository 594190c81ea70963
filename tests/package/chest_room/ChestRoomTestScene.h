#pragma once
// The chest room as the composition root builds it, in a live scene stepped frame by frame:
// a real catalogue on a real settings store in a temporary folder, the diamond counter and the
// flight manager of the reward UI, the UI audio player on the silent device, and the advert
// provider and analytics sink at the device edge.
//
//     chestroomtest::RoomScene r;          // nine chests
//     CR::ChestRoomImpl& room = r.Build();
//     room.Show();
//     r.RunFor(1.5);                       // the chests have dropped in
//     r.TapChest(4);

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "package/chest_room/ChestRoomAnimationEventsMono.h"
#include "package/chest_room/ChestRoomImpl.h"
#include "package/chest_room/ChestRoomReferenceHolderMono.h"
#include "package/chest_room/ChestRoomSettingsMono.h"
#include "package/chest_room/ChestRoomSoundReferenceHolderMono.h"
#include "package/chest_room/SmallChestReferenceHolderMono.h"
#include "package/core/AudioPlayerImpl.h"
#include "package/core/ScreenAnalytics.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondPrize.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/package/core/support/FakeScreenAds.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"
#include "tests/package/support/TestCatalogue.h"

namespace chestroomtest {

namespace CR = Packages::Scripts::Runtime::Screens::ChestRoom;
namespace Store = Packages::Scripts::Runtime::Store;
namespace RewardUI = Packages::Scripts::Runtime::RewardUI;
namespace GameState = Packages::Scripts::Runtime::GameState;
namespace Ads = Packages::Scripts::Runtime::Screens::ScreenUtils;

// Product ids of the test catalogue.
inline constexpr int HatId = 1;
inline constexpr int SwordId = 2;
inline constexpr int PlainId = 7;
inline constexpr int DefaultPrizeId = -300;
inline constexpr int DiamondChestId = -301;

// `seconds` of silence at 1000 samples a second.
std::shared_ptr<bw::SoundClip> Clip(const std::string& name, double seconds = 0.05);

// The analytics back end, recording each event as "Name" or "Name:argument".
class RecordingAnalytics final : public Ads::ScreenAnalytics {
  public:
    void GetMoreKeysClicked() override { events.push_back("GetMoreKeysClicked"); }
    void GetMoreKeysReceived() override { events.push_back("GetMoreKeysReceived"); }
    void NewItemApplied(const std::string& prizeId) override {
        events.push_back("NewItemApplied:" + prizeId);
    }
    void ChestBoxOpened(const std::string& prizeId) override {
        events.push_back("ChestBoxOpened:" + prizeId);
    }
    void GetMoreCrystalsClicked() override { events.push_back("GetMoreCrystalsClicked"); }
    void MoreCrystalsReceived(int amount) override {
        events.push_back("MoreCrystalsReceived:" + std::to_string(amount));
    }

    std::vector<std::string> events;
};

// A catalogue in the scene: Hat (1, skin, Skins, model "HatModel"), Sword (2, blade, Blades,
// "SwordModel"), Plain (7, skin, Skins, "PlainModel": no diamond label), the default prize
// DiamondsPile (-300) and the room's diamond chest DiamondsChest (-301), both with a
// DiamondPrize and a text label on their models. Nothing is bought.
struct Catalogue : bwtest::package::TestCatalogue {
    explicit Catalogue(bwtest::package::ScreenTestScene& s);

    // The DiamondPrize on a product's model.
    RewardUI::DiamondPrize& LabelOf(int id) const;

    bw::ComponentRegistry registry;
};

// The diamond counter and the flight manager the paying screens share.
struct RewardUi {
    explicit RewardUi(bwtest::package::ScreenTestScene& s);

    // Flying diamonds now in the scene.
    std::size_t DiamondCount(bool activeOnly) const;

    bwtest::package::ScreenTestScene* scene;
    bw::Text* counterText = nullptr;
    std::shared_ptr<Packages::Scripts::Runtime::Sound::AudioPlayerImpl> audioPlayer;
    std::shared_ptr<RewardUI::DynamicChangeableNumberImpl> counter;
    std::shared_ptr<RewardUI::DiamondFlightManagerImpl> flights;
};

// The scene side of one small chest.
struct ChestParts {
    bw::Button* button = nullptr;
    CR::SmallChestReferenceHolderMono* holder = nullptr;
    bw::SceneObject* panelProduct = nullptr;
    bw::SceneObject* adsImage = nullptr;
    bw::SceneObject* chestObject = nullptr;
    bw::AnimationController* animator = nullptr;
    CR::ChestRoomAnimationEventsMono* events = nullptr;

    bool Opened() const { return !button->interactable; }
    // The prize model placed on the chest; nullptr before its flash.
    bw::SceneObject* PrizeModel() const;
};

class RoomScene {
  public:
    // The room "ChestRoomScreen" with `chests` small chests and three key pictures.
    explicit RoomScene(int chests = 9);
    ~RoomScene();
    RoomScene(const RoomScene&) = delete;
    RoomScene& operator=(const RoomScene&) = delete;

    // Builds the room with the composition root's ten collaborators.
    CR::ChestRoomImpl& Build();

    void Frame(int count = 1) { s.Frame(count); }
    void RunFor(double seconds) { s.RunFor(seconds); }
    // Taps through the input queue (one frame).
    void TapChest(std::size_t index);
    void TapGetKeys();
    // Shows the room and waits until every chest has dropped in.
    void ShowAndSettle();
    // Taps a chest and waits past its flash.
    void OpenAndReveal(std::size_t index);

    bool KeyLit(std::size_t index) const;
    std::size_t LitKeys() const;
    int StoredKeys() const { return GameState::ScreenPropertiesImpl().ChestRoomKeysAmount(); }
    int Amount() const { return GameState::ScreenPropertiesImpl().Amount(); }
    bw::SceneObject* ActiveLayout() const;

    // Declared first: the store and the audio device must be in place before the scene.
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    Catalogue catalogue{s};
    RewardUi rewardUi{s};

    bw::SceneObject* screen = nullptr;
    CR::ChestRoomReferenceHolderMono* holder = nullptr;
    CR::ChestRoomSoundReferenceHolderMono* sounds = nullptr;
    CR::ChestRoomSettingsMono* settings = nullptr;
    bw::SceneObject* presetMain = nullptr;
    bw::SceneObject* presetNoKeys = nullptr;
    bw::SceneObject* presetAllOpened = nullptr;
    bw::Button* getKeys = nullptr;
    bw::Button* noThanks = nullptr;
    bw::Button* next = nullptr;
    bw::SceneObject* keysPanel = nullptr;
    bw::SceneObject* panelChests = nullptr;
    bw::SceneObject* objectPlace = nullptr;
    std::vector<bw::Image*> keys;
    std::vector<ChestParts> chests;

    std::shared_ptr<bwtest::package::FakeScreenAds> ads = std::make_shared<bwtest::package::FakeScreenAds>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<GameState::ScreenPropertiesImpl> properties =
        std::make_shared<GameState::ScreenPropertiesImpl>();
    std::unique_ptr<CR::ChestRoomImpl> room;

  private:
    bw::SceneObject& AddLayout(const std::string& name, bool getKeysShown, bool nextShown);
    ChestParts AddChest(bw::SceneObject& parent, std::size_t index);
};

}  // namespace chestroomtest
