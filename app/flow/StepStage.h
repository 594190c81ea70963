#pragma once
// Where the flow opens its steps (FlowStep.h): one at a time. A step asked to open while
// another is open (a second tile tapped under a window, a click that slipped past a backdrop,
// an offer due while the player is in a shop) is refused here and nowhere else; so is any step
// while something else holds the screen (an advert on show).
//
//     StepStage stage([&] { return ads.IsShowing(); });
//     stage.Open(settings);                                   // false: refused
//     stage.RunInTurn({{&chestBox}, {&missions, [&] { return missions.DueAfterWin(); }}},
//                     [&] { NextRace(); });

#include <functional>
#include <memory>
#include <vector>

#include "app/flow/FlowStep.h"
#include "platform/core/Event.h"

namespace app {

class StepStage {
  public:
    // One turn of a list: the step, and when it comes (its own Due when empty).
    struct Turn {
        FlowStep* step = nullptr;
        std::function<bool()> when;
    };

    explicit StepStage(std::function<bool()> busy = {}) : _busy(std::move(busy)) {}
    ~StepStage();
    StepStage(const StepStage&) = delete;
    StepStage& operator=(const StepStage&) = delete;

    // Opens `step` when no step is open, nothing holds the screen and the step is due; false
    // (and `done` never runs) otherwise.
    bool Open(FlowStep& step, std::function<void()> done = {});
    bool AnyOpen() const;
    const FlowStep* Current() const { return AnyOpen() ? _current : nullptr; }

    // Opens the turns that come, one after the other, each once the one before has ended;
    // then `done`. Whether a turn comes is asked when its turn is reached.
    void RunInTurn(std::vector<Turn> turns, std::function<void()> done);

    // Raised when a step opened here has ended, before its `done` runs.
    bw::Event<const FlowStep&> Closed;

  private:
    struct Run;
    void Next(const std::shared_ptr<Run>& run);

    std::function<bool()> _busy;
    FlowStep* _current = nullptr;
    // Lets callbacks that outlive the stage see that it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace app
