#pragma once
// One visit of the game's flow: a screen of the launch, a window over the start screen, a
// screen after a win. Every visit is a step with the same three operations:
//
//     if (step.Due()) step.Open([] { /* the player has left it */ });
//     step.IsOpen();
//
// Open builds what the visit needs afresh (a new chest room, a new wardrobe preview, the
// shop variant asked for) and shows it; `done` runs once, when the visit ends. The flow opens
// its steps through a StepStage (StepStage.h), the one place that lets one open at a time.

#include <functional>
#include <string>

namespace app {

class FlowStep {
  public:
    explicit FlowStep(std::string name) : _name(std::move(name)) {}
    virtual ~FlowStep() = default;
    FlowStep(const FlowStep&) = delete;
    FlowStep& operator=(const FlowStep&) = delete;

    // Names the step in the flow's notes.
    const std::string& Name() const { return _name; }
    // Whether the visit comes now: its turn, and the screens it needs are there.
    virtual bool Due() const { return true; }
    // Starts the visit; false (and `done` never runs) when it is open already.
    bool Open(std::function<void()> done);
    // From Open until the visit has ended.
    bool IsOpen() const { return _open; }

  protected:
    // Builds and shows the visit; it ends with Finish (at once when there is nothing to show).
    virtual void OnOpen() = 0;
    // Ends the visit: `done` runs, once.
    void Finish();

  private:
    std::string _name;
    bool _open = false;
    std::function<void()> _done;
};

}  // namespace app
