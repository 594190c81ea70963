#include "tests/app/screens/ScreensRig.h"

#include <stdexcept>

#include "package/core/AudioPlayerImpl.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/core/OrvaneScreensName.h"
#include "package/core/ScreenAnalyticsImpl.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"
#include "package/screens/FailScreenImpl.h"
#include "package/screens/FinalScreenImpl.h"
#include "package/screens/GameScreenImpl.h"
#include "package/screens/PauseScreenImpl.h"
#include "package/screens/StartScreenImpl.h"

namespace screenstest {

namespace Runtime = Packages::Scripts::Runtime;
using Runtime::StaticFields::OrvaneScreensName;

ScreensRig::ScreensRig(const app::ScreenSet& screens) : set(screens) {
    audio = std::make_shared<Runtime::Sound::AudioPlayerImpl>(
        std::make_shared<Runtime::Sound::AudioSourceGetterImpl>(*set.reusable.audioController));
    counter = std::make_shared<Runtime::RewardUI::DynamicChangeableNumberImpl>(
        *set.reusable.counterProvider,
        std::make_shared<Runtime::RewardUI::DynamicChangeableNumberSoundImpl>(*set.reusable.counterSound),
        audio);
    set.reusable.counterCarrier->SetDynamicChangeableNumber(counter);
    flights = std::make_shared<Runtime::RewardUI::DiamondFlightManagerImpl>(
        *set.reusable.diamondProvider,
        std::make_shared<Runtime::RewardUI::DiamondFlightSoundImpl>(*set.reusable.flightSound), audio);
    set.reusable.flightManager->SetDiamondFlightManager(flights);
    auto analytics = std::make_shared<Runtime::Screens::ScreenUtils::ScreenAnalyticsImpl>(
        std::make_shared<Runtime::GameState::ScreenPropertiesImpl>());

    start = std::make_unique<Runtime::Screens::StartScreen::StartScreenImpl>(*set.start.holder);
    game = std::make_unique<Runtime::Screens::GameScreen::GameScreenImpl>(*set.game.holder, ads);
    pause = std::make_unique<Runtime::Screens::PauseScreen::PauseScreenImpl>(*set.pause.holder);
    fail = std::make_unique<Runtime::Screens::FailScreen::FailScreenImpl>(*set.fail.holder, ads);
    finish = std::make_unique<Runtime::Screens::FinalScreen::FinalScreenImpl>(
        *set.finish.holder, *set.pending, flights, counter, ads, analytics);
}

ScreensRig::~ScreensRig() = default;

Runtime::Screens::BaseScreenImpl* ScreensRig::Screen(std::string_view name) const {
    if (name == OrvaneScreensName::StartScreen) return start.get();
    if (name == OrvaneScreensName::GameScreen) return game.get();
    if (name == OrvaneScreensName::Pause) return pause.get();
    if (name == OrvaneScreensName::Fail) return fail.get();
    if (name == OrvaneScreensName::Final) return finish.get();
    return nullptr;
}

void ScreensRig::Open(std::string_view name) {
    Runtime::Screens::BaseScreenImpl* screen = Screen(name);
    bw::SceneObject* root = set.provider->Owner().Node().Find(std::string(name))
                                ? &set.provider->Owner().Node().Find(std::string(name))->Owner()
                                : nullptr;
    if (!screen || !root) throw std::invalid_argument("the rig cannot open " + std::string(name));
    root->SetActive(true);
    screen->Show();
}

}  // namespace screenstest
