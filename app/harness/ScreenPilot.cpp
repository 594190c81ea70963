#include "app/harness/ScreenPilot.h"

#include <array>
#include <string_view>

#include "app/ads/AdvertOverlay.h"
#include "app/harness/Reach.h"
#include "platform/core/Time.h"
#include "platform/ui/InputQueue.h"

namespace app {
namespace {

// The way forward, most wanted first: an element is known by its name, or by the start of it.
constexpr std::array<std::string_view, 16> WayOn = {
    "ButtonPlay",     // consent
    "ButtonCollect",  // daily bonus
    "ButtonOpenForFree",
    "ButtonFreeOpen",  // chest box
    "ButtonPickUp",
    "ButtonClaim",     // the VIP level, for an advert
    "ButtonNext",      // chest room all open, bonus chest
    "ButtonContinue",  // pause
    "TapToContinueButton",
    "ButtonLater",     // rate us
    "ButtonNoThanks",  // final screen, chest room without keys
    "SmallChest",      // chest room with keys
    "ButtonClose",     // a window after a win
    "ButtonStartGame",     "ButtonNextLevel", "ButtonContinueNo",
};

int Rank(const std::string& name) {
    for (std::size_t i = 0; i < WayOn.size(); ++i) {
        if (name.compare(0, WayOn[i].size(), WayOn[i]) == 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

ScreenPilot::ScreenPilot(bw::Scene& scene, bw::InputQueue& input) : _scene(scene), _input(input) {}

void ScreenPilot::Update() {
    const double now = bw::Time::Now();
    const Reach::Target* best = nullptr;
    int bestRank = static_cast<int>(WayOn.size());
    const std::vector<Reach::Target> targets = Reach::Targets(_scene);
    for (const Reach::Target& target : targets) {
        // An advert is watched to its end, not closed.
        if (target.object->GetComponentInParent<AdvertOverlay>()) continue;
        const int rank = Rank(target.object->Name());
        if (rank >= 0 && rank < bestRank) {
            best = &target;
            bestRank = rank;
        }
    }
    if (!best) {
        _looking = nullptr;
        return;
    }
    if (_looking.Get() != best->object.Get()) {
        _looking = best->object;
        _lookingSince = now;
    }
    if (now - _lookingSince < LookSeconds || now - _lastTapAt < AfterTapSeconds) return;
    _input.PointerDown(best->point);
    _input.PointerUp(best->point);
    _lastTapAt = now;
    _lastTap = Reach::PathOf(*best->object);
    _looking = nullptr;
}

}  // namespace app
