#pragma once
// The chest box as the composition root builds it, in a live scene stepped frame by frame: a
// real catalogue on a real settings store in a temporary folder, the diamond counter and the
// flight manager of the reward UI, the UI audio player on the silent device, the chest model
// with its animator, and the advert provider and analytics sink at the device edge.
//
//     chestboxtest::ChestBoxScene c;
//     c.ads->SetRewardLoaded(true);
//     CB::ChestBoxImpl& box = c.Build();
//     box.Show();
//     c.Tap(*c.freeOpen);

#include <memory>
#include <string>
#include <vector>

#include "package/chest_box/ChestBoxAnimationEventsMono.h"
#include "package/chest_box/ChestBoxImpl.h"
#include "package/chest_box/ChestBoxReferenceHolderMono.h"
#include "package/chest_box/ChestBoxSettingsMono.h"
#include "package/chest_box/ChestBoxSoundReferenceHolderMono.h"
#include "package/core/AudioPlayerImpl.h"
#include "package/core/ScreenAnalytics.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondPrize.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/package/core/support/FakeScreenAds.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"
#include "tests/package/support/TestCatalogue.h"

namespace chestboxtest {

namespace CB = Packages::Scripts::Runtime::Screens::ChestBox;
namespace Store = Packages::Scripts::Runtime::Store;
namespace RewardUI = Packages::Scripts::Runtime::RewardUI;
namespace GameState = Packages::Scripts::Runtime::GameState;
namespace Ads = Packages::Scripts::Runtime::Screens::ScreenUtils;

// Product ids of the test catalogue.
inline constexpr int HatId = 1;
inline constexpr int SwordId = 2;
inline constexpr int DefaultPrizeId = -300;
// Diamonds of the default prize.
inline constexpr int DefaultReward = 150;
inline constexpr int MultiplierScale = 3;
inline constexpr int StartAmount = 1000;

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
// "SwordModel") and the default prize DiamondsPile (-300, "DiamondsPileModel" with a
// DiamondPrize and a text label). Each model has a child "Mesh" with a child "Detail".
// Nothing is bought.
struct Catalogue : bwtest::package::TestCatalogue {
    explicit Catalogue(bwtest::package::ScreenTestScene& s);

    bw::ComponentRegistry registry;
};

// The diamond counter and the flight manager the paying screens share.
struct RewardUi {
    explicit RewardUi(bwtest::package::ScreenTestScene& s);

    // Flying diamonds now in the scene.
    std::size_t DiamondCount() const;

    bwtest::package::ScreenTestScene* scene;
    bw::Text* counterText = nullptr;
    std::shared_ptr<Packages::Scripts::Runtime::Sound::AudioPlayerImpl> audioPlayer;
    std::shared_ptr<RewardUI::DynamicChangeableNumberImpl> counter;
    std::shared_ptr<RewardUI::DiamondFlightManagerImpl> flights;
};

class ChestBoxScene {
  public:
    // The screen "ChestBoxScreen" with its chest, four buttons and three layouts, the settings
    // (ids Hat and Sword, the default prize with DefaultReward diamonds, MultiplierScale), a
    // balance of StartAmount and sound on. No advert is ready.
    ChestBoxScene();
    ~ChestBoxScene();
    ChestBoxScene(const ChestBoxScene&) = delete;
    ChestBoxScene& operator=(const ChestBoxScene&) = delete;

    // Builds the chest box with the composition root's nine collaborators and shows it.
    CB::ChestBoxImpl& Build();

    void Frame(int count = 1) { s.Frame(count); }
    void RunFor(double seconds) { s.RunFor(seconds); }
    // Taps a button through the input queue (one frame).
    void Tap(const bw::Button& button);

    int Amount() const { return GameState::ScreenPropertiesImpl().Amount(); }
    bw::SceneObject* ActiveLayout() const;
    // The prize models placed in the chest so far.
    std::vector<bw::SceneObject*> PrizeModels() const;
    // Names of the clips started on the audio device, in order.
    std::vector<std::string> Sounds();

    // Declared first: the store and the audio device must be in place before the scene.
    bwtest::package::PackageTestEnvironment env;
    // Before the counter, which shows the balance it was built with.
    bool stored = StoreStartState();
    bwtest::package::ScreenTestScene s;
    Catalogue catalogue{s};
    RewardUi rewardUi{s};

    bw::SceneObject* screen = nullptr;
    CB::ChestBoxReferenceHolderMono* holder = nullptr;
    CB::ChestBoxSoundReferenceHolderMono* sounds = nullptr;
    CB::ChestBoxSettingsMono* settings = nullptr;
    bw::SceneObject* chestObject = nullptr;
    bw::AnimationController* animator = nullptr;
    CB::ChestBoxAnimationEventsMono* events = nullptr;
    bw::Button* adsOpen = nullptr;
    bw::SceneObject* adsLoadImage = nullptr;
    bw::Button* noThanks = nullptr;
    bw::Button* freeOpen = nullptr;
    bw::Button* pickUp = nullptr;
    bw::SceneObject* presetChestBox = nullptr;
    bw::SceneObject* presetOpenClicked = nullptr;
    bw::SceneObject* presetOpenForFree = nullptr;

    std::shared_ptr<bwtest::package::FakeScreenAds> ads = std::make_shared<bwtest::package::FakeScreenAds>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::unique_ptr<CB::ChestBoxImpl> box;

  private:
    static bool StoreStartState();
    bw::SceneObject& AddLayout(const std::string& name, bool closedButtons, bool pickUpShown);
};

}  // namespace chestboxtest
