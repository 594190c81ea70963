/*
 * Runs the two bonus screens as one-time visits: Show builds the package's screen, connects its
 * buttons and, under autoplay, schedules the steps a player would take, and Leave hides it and
 * hands control back through the stored callback. When the scene lacks the holder, settings or
 * catalogue, Show goes straight to Leave so that the flow still moves on. Buttons and timers
 * capture `this`, so a visit has to live as long as they can fire.
 */
#include "app/flow/BonusVisits.h"

#include "app/flow/GameContext.h"
#include "package/chest_box/ChestBoxImpl.h"
#include "package/chest_room/ChestRoomImpl.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/store/ProductsContainer.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
namespace Screens = Packages::Scripts::Runtime::Screens;

bool ChestBoxVisit::Due() {
    return ScreenPropertiesImpl().ChestBoxProgress() >= FullProgress;
}

ChestBoxVisit::ChestBoxVisit(FlowServices& services, std::function<void()> done)
    : _services(services), _done(std::move(done)) {}

// Defined here because the header only declares the screen class, and destroying the unique_ptr
// needs the complete type.
ChestBoxVisit::~ChestBoxVisit() = default;

void ChestBoxVisit::Show() {
    ScreenSet::ChestBox& set = _services.screens.chestBox;
    auto* catalogue = _services.catalogue.Get();
    if (!set.holder || !set.settings || !catalogue) {
        Leave();
        return;
    }
    // Emptied only after the check above, so a box that cannot be shown keeps its progress and
    // stays due.
    ScreenPropertiesImpl().SetChestBoxProgress(0);
    if (auto* root = set.root.Get()) root->SetActive(true);
    _screen = std::make_unique<Screens::ChestBox::ChestBoxImpl>(
        *set.holder, *catalogue, *set.settings, *_services.screens.pending, _services.audio,
        _services.flights, _services.counter, _services.Ads("chest-box"), _services.analytics);
    // Five wins filled the box: this one opens for free (the advert opening stays for the
    // box's other layouts).
    _screen->ScreenPresetsChanger().SetActivePreset(_screen->ScreenPresetOpenForFree(), false, false);
    _screen->Show();
    _services.Note("chest box");
    OnClick(_screen->ButtonNoThanks(), [this] { Leave(); });
    OnClick(_screen->ButtonPickUp(), [this] {
        // The prize flies into place first.
        _services.After(1.6f, [this] { Leave(); });
    });
    // The buttons are looked up when each timer fires. With the 1.6 s wait after the pick-up, an
    // autoplay visit ends about 5.1 s after it was shown.
    if (_services.context.autoplay) {
        _services.After(1.0f, [this] {
            if (bw::Button* open = _screen->ButtonFreeOpen()) open->Press();
        });
        _services.After(3.5f, [this] {
            if (bw::Button* pick = _screen->ButtonPickUp()) pick->Press();
        });
    }
}

void ChestBoxVisit::Leave() {
    // Several paths lead here, for example a click on "no thanks" during the wait after the
    // pick-up; the flag lets `done` run once.
    if (_left) return;
    _left = true;
    if (_screen) HideScreen(_services.screens.chestBox.root, *_screen);
    // Moved into a local first, so the callback stays alive while it runs even if it replaces this
    // visit.
    if (auto done = std::move(_done)) done();
}

ChestRoomVisit::ChestRoomVisit(FlowServices& services, std::function<void()> done)
    : _services(services), _done(std::move(done)) {}

ChestRoomVisit::~ChestRoomVisit() = default;

void ChestRoomVisit::Show() {
    ScreenSet::ChestRoom& set = _services.screens.chestRoom;
    auto* catalogue = _services.catalogue.Get();
    if (!set.holder || !set.settings || !catalogue) {
        Leave();
        return;
    }
    if (auto* root = set.root.Get()) root->SetActive(true);
    _screen = std::make_unique<Screens::ChestRoom::ChestRoomImpl>(
        *set.holder, *set.settings, std::make_shared<ScreenPropertiesImpl>(), *catalogue, _services.flights,
        _services.Ads("chest-room"), _services.counter, _services.audio, *_services.screens.pending,
        _services.analytics);
    _screen->Show();
    _services.Note("chest room");
    OnClick(_screen->ButtonNoThanks(), [this] { Leave(); });
    OnClick(_screen->ButtonNext(), [this] { Leave(); });
    // Autoplay leaves this room after two seconds without opening a chest.
    if (_services.context.autoplay) _services.After(2.0f, [this] { Leave(); });
}

void ChestRoomVisit::Leave() {
    if (_left) return;
    _left = true;
    // The screen is null when Show gave up before building it.
    if (_screen) HideScreen(_services.screens.chestRoom.root, *_screen);
    if (auto done = std::move(_done)) done();
}

}  // namespace app
