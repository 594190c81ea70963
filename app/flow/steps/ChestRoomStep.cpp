/*
 * Runs one visit to the chest room, entered either directly or by way of an advert. A free entry
 * goes straight to OpenRoom; the other shows the advert, polls in WaitForAdvert until it is gone,
 * and opens the room only if the reward callback has set _rewarded. Each path ends in Finish,
 * either from Leave or at the point where the advert or the room could not be had.
 */
#include "app/flow/steps/ChestRoomStep.h"

#include "app/flow/GameContext.h"
#include "package/chest_room/ChestRoomImpl.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/store/ProductsContainer.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
namespace Screens = Packages::Scripts::Runtime::Screens;

ChestRoomStep::ChestRoomStep(FlowServices& services, Entry entry, std::function<bool()> due)
    : FlowStep(entry == Entry::Free ? "chest room" : "chest room for an advert"),
      _services(services),
      _entry(entry),
      _due(std::move(due)) {}

ChestRoomStep::~ChestRoomStep() = default;

// The room's parts and the catalogue must exist before _due is asked; an empty _due counts as yes.
bool ChestRoomStep::Due() const {
    const ScreenSet::ChestRoom& set = _services.screens.chestRoom;
    return set.root && set.holder && set.settings && _services.catalogue && (!_due || _due());
}

void ChestRoomStep::OnOpen() {
    if (_entry == Entry::Free) {
        OpenRoom();
        return;
    }
    // The room outside its turn costs an advert, watched to its end.
    _rewarded = false;
    // _rewarded is reset just above, before Show, so a reward from an earlier visit cannot open
    // this room.
    if (!_services.context.ads->Show([this] { _rewarded = true; }, "chest-room-tile")) {
        _services.Note("no advert ready");
        Finish();
        return;
    }
    WaitForAdvert();
}

// Looks again every 0.2 seconds while the advert shows. The reward is judged only after it has
// gone, so a reward reported early does not open the room under a running advert.
void ChestRoomStep::WaitForAdvert() {
    if (_services.context.ads->IsShowing()) {
        _services.After(AdvertWatchSeconds, [this] { WaitForAdvert(); });
        return;
    }
    if (_rewarded) {
        OpenRoom();
    } else {
        Finish();
    }
}

void ChestRoomStep::OpenRoom() {
    ScreenSet::ChestRoom& set = _services.screens.chestRoom;
    auto* catalogue = _services.catalogue.Get();
    if (!catalogue || !set.ForVisit()) {
        Finish();
        return;
    }
    set.root->SetActive(true);
    // Leave only hides the screen, so the previous visit's object lives until this assignment
    // replaces it.
    _screen = std::make_unique<Screens::ChestRoom::ChestRoomImpl>(
        *set.holder, *set.settings, std::make_shared<ScreenPropertiesImpl>(), *catalogue, _services.flights,
        _services.Ads("chest-room"), _services.counter, _services.audio, *_services.screens.pending,
        _services.analytics);
    _screen->Show();
    _services.Note("chest room");
    OnClick(_screen->ButtonNoThanks(), [this] { Leave(); });
    OnClick(_screen->ButtonNext(), [this] { Leave(); });
}

void ChestRoomStep::Leave() {
    // Both buttons lead here; a tap after the visit has ended does nothing.
    if (!IsOpen() || !_screen) return;
    HideScreen(_services.screens.chestRoom.root, *_screen);
    Finish();
}

}  // namespace app
