#pragma once
// The VIP level offer before every fifth level: "Play VIP" shows an advert and, once it has
// been watched, the level is raced on the bonus course for three times the diamonds; "No
// thanks" skips the level (its button stores the next level and reloads the scene). A closed
// window without a watched advert returns to the start screen.

#include <functional>

#include "app/flow/FlowServices.h"
#include "app/flow/PresetScreen.h"

namespace app {

class VipOffer {
  public:
    static constexpr int Every = 5;
    static constexpr int RewardFactor = 3;
    // Whether the offer comes before `level` (0-based): the fifth, tenth ... level.
    static bool Due(int level) { return level >= 0 && level % Every == Every - 1; }

    // `onClaimed` runs when the advert was watched; `onClosed` when the window went without.
    VipOffer(FlowServices& services, std::function<void()> onClaimed, std::function<void()> onClosed);

    bool Available() const { return _screen.Exists(); }
    // Open from Show until the player's choice has been acted on (the advert included).
    bool IsOpen() const { return _screen.Shown() || (_shown && !_ended); }
    void Show();

  private:
    void Claim();
    void WindowHidden();
    void WaitForAdvert();

    FlowServices& _services;
    PresetScreen _screen;
    std::function<void()> _onClaimed;
    std::function<void()> _onClosed;
    bool _shown = false;
    bool _claimed = false;
    bool _ended = false;
};

}  // namespace app
