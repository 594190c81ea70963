#pragma once
// The VIP level offer before every fifth level: "Play VIP" shows an advert and, once it has
// been watched, the level is raced on the bonus course for three times the diamonds; "No
// thanks" skips the level (its button stores the next level and reloads the scene). A window
// closed without a watched advert goes back to the start screen.

#include <functional>

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"
#include "app/flow/PresetScreen.h"

namespace app {

class VipOfferStep final : public FlowStep {
  public:
    static constexpr int Every = 5;
    static constexpr int RewardFactor = 3;
    // Whether the offer comes before `level` (0-based): the fifth, tenth ... level.
    static bool DueBefore(int level) { return level >= 0 && level % Every == Every - 1; }

    // `due` says when the offer comes; `onClaimed` runs when the advert was watched, as the
    // visit ends.
    VipOfferStep(FlowServices& services, std::function<bool()> due, std::function<void()> onClaimed);

    bool Due() const override;
    bool Exists() const { return _screen.Exists(); }

  private:
    // How often an advert on show is looked at until it has ended.
    static constexpr float AdvertWatchSeconds = 0.2f;

    void OnOpen() override;
    void Claim();
    void WindowHidden();
    void WaitForAdvert();

    FlowServices& _services;
    PresetScreen _screen;
    std::function<bool()> _due;
    std::function<void()> _onClaimed;
    bool _claimed = false;
    bool _hidden = false;
};

}  // namespace app
