#pragma once
// The services one load of the game scene gives the flow and its parts: the screens, the UI
// sound player, the diamond counter and flights, the analytics sink, the scheduler, the
// catalogue and rewarded adverts for a placement.

#include <functional>
#include <memory>
#include <string>

#include "app/screens/ScreenSet.h"

namespace Packages::Scripts::Runtime {
namespace Screens::ScreenUtils {
class ScreenAds;
class ScreenAnalytics;
}  // namespace Screens::ScreenUtils
namespace Sound {
class AudioPlayer;
}
namespace RewardUI {
class DynamicChangeableNumberImpl;
class DiamondFlightManagerImpl;
}  // namespace RewardUI
namespace Store {
class ProductsContainer;
}
}  // namespace Packages::Scripts::Runtime

namespace app {

struct GameContext;

// What a tap that a price refused tells the player.
inline constexpr const char* NotEnoughDiamonds = "Not enough diamonds";

struct FlowServices {
    GameContext& context;
    ScreenSet& screens;
    std::shared_ptr<Packages::Scripts::Runtime::Sound::AudioPlayer> audio;
    std::shared_ptr<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberImpl> counter;
    std::shared_ptr<Packages::Scripts::Runtime::RewardUI::DiamondFlightManagerImpl> flights;
    std::shared_ptr<Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAnalytics> analytics;
    bw::Ref<Packages::Scripts::Runtime::Store::ProductsContainer> catalogue;

    // Runs `action` after `seconds` on the screens' scheduler (nothing once the scene ended).
    void After(float seconds, std::function<void()> action) const;
    // Rewarded adverts as the package sees them, reported under `placement`.
    std::shared_ptr<Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAds> Ads(
        const std::string& placement) const;
    // Notes a step of the flow in the flow report and the log.
    void Note(const std::string& what) const;
    // Tells the player, in a short message over the screens, what a tap could not do (noted
    // as "told: <message>").
    void Tell(const std::string& message) const;
    // Whether the diamond wallet cannot pay `price` (a tap that a price refused).
    bool ShortOf(int price) const;
};

// The package's screens each derive from the base screen and from their own interface, so
// they are switched through these helpers rather than through a common base.
template <class TScreen>
void ShowScreen(const bw::Ref<bw::SceneObject>& root, TScreen& screen) {
    if (bw::SceneObject* object = root.Get()) object->SetActive(true);
    screen.Show();
}

template <class TScreen>
void HideScreen(const bw::Ref<bw::SceneObject>& root, TScreen& screen) {
    screen.Hide();
    if (bw::SceneObject* object = root.Get()) object->SetActive(false);
}

// Adds a click listener to a button that may be missing from a screen's layout.
inline void OnClick(bw::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace app
