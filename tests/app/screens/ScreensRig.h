#pragma once
// The package's screens constructed on a built screen set, the way a composition root does,
// for tests and for the preview tool: the diamond counter and the flight manager on the
// reusable UI, every screen class on its reference holder, and an advert provider whose
// readiness the caller sets. `Open(name)` switches a screen on and shows its active preset.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/screens/ScreenSet.h"
#include "package/core/ScreenAds.h"
#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::Screens {
class BaseScreenImpl;
namespace StartScreen {
class StartScreenImpl;
}
namespace GameScreen {
class GameScreenImpl;
}
namespace PauseScreen {
class PauseScreenImpl;
}
namespace FailScreen {
class FailScreenImpl;
}
namespace FinalScreen {
class FinalScreenImpl;
}
namespace SettingsScreen {
class SettingsScreenImpl;
}
namespace ChestBox {
class ChestBoxImpl;
}
namespace ChestRoom {
class ChestRoomImpl;
}
namespace GDPRScreen {
class GDPRScreenImpl;
}
}  // namespace Packages::Scripts::Runtime::Screens

namespace Packages::Scripts::Runtime::RewardUI {
class DynamicChangeableNumberImpl;
class DiamondFlightManagerImpl;
}  // namespace Packages::Scripts::Runtime::RewardUI

namespace Packages::Scripts::Runtime::Store {
class ProductsContainer;
}

namespace Packages::Scripts::Runtime::ScreenPreset {
class ScreenPresetsChangerImpl;
}

namespace Packages::Scripts::Runtime::Sound {
class AudioPlayer;
}

namespace screenstest {

// Registers the UI's and every package module's behaviours under their scene-data names,
// once per program (the catalogue's product models and scene data need them).
void RegisterScreenTypes();

// An advert provider the caller drives: ready or not, rewards granted at once when ready.
class RigAds final : public Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAds {
  public:
    bw::Subscription SubscribeOnRewardLoaded(std::function<void()> handler) override {
        return _loaded.Subscribe(std::move(handler));
    }
    void UnsubscribeOnRewardLoaded(bw::Subscription subscription) override {
        _loaded.Unsubscribe(subscription);
    }
    bool RewardIsLoaded() const override { return ready; }
    void ActionAfterReward(std::function<void()> action) override {
        if (ready && action) action();
    }

    bool ready = true;

  private:
    bw::Event<> _loaded;
};

class ScreensRig {
  public:
    // The chest box and the chest room need the scene's catalogue; without one they are not
    // built.
    explicit ScreensRig(const app::ScreenSet& set,
                        Packages::Scripts::Runtime::Store::ProductsContainer* catalogue = nullptr);
    ~ScreensRig();
    ScreensRig(const ScreensRig&) = delete;
    ScreensRig& operator=(const ScreensRig&) = delete;

    // Switches the screen object on and shows it; throws std::invalid_argument for a name the
    // rig does not know.
    void Open(std::string_view name);
    // The screen class of a screen name; nullptr when the rig builds none for it.
    Packages::Scripts::Runtime::Screens::BaseScreenImpl* Screen(std::string_view name) const;
    // The preset switcher of a screen (its screen class's, or the rig's own for a screen
    // without a class); nullptr for an unknown name.
    Packages::Scripts::Runtime::ScreenPreset::ScreenPresetsChangerImpl* Changer(std::string_view name) const;

    const app::ScreenSet& set;
    std::shared_ptr<RigAds> ads = std::make_shared<RigAds>();
    std::shared_ptr<Packages::Scripts::Runtime::Sound::AudioPlayer> audio;
    std::shared_ptr<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberImpl> counter;
    std::shared_ptr<Packages::Scripts::Runtime::RewardUI::DiamondFlightManagerImpl> flights;

    std::unique_ptr<Packages::Scripts::Runtime::Screens::StartScreen::StartScreenImpl> start;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::GameScreen::GameScreenImpl> game;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::PauseScreen::PauseScreenImpl> pause;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::FailScreen::FailScreenImpl> fail;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::FinalScreen::FinalScreenImpl> finish;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::SettingsScreen::SettingsScreenImpl> settings;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::GDPRScreen::GDPRScreenImpl> consent;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::ChestBox::ChestBoxImpl> chestBox;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::ChestRoom::ChestRoomImpl> chestRoom;

  private:
    // Screens without a screen class of their own are shown through a switcher.
    void AddChanger(std::string_view name, bw::SceneObject* preset);
    std::map<std::string, std::unique_ptr<Packages::Scripts::Runtime::ScreenPreset::ScreenPresetsChangerImpl>,
             std::less<>>
        _changers;
};

}  // namespace screenstest
