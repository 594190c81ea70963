#pragma once
// The daily missions screen: opened from its tile on the start screen, and by itself after a
// win when a task is done and its prize not yet taken (or on the day's first showing). The
// screen's own panels pay the prizes; the flow shows it and hears when the player closes it.

#include <functional>

#include "app/flow/FlowServices.h"
#include "app/flow/PresetScreen.h"

namespace app {

class MissionsWindow {
  public:
    explicit MissionsWindow(FlowServices& services);

    // Whether the game has missions (the designer's table was found).
    bool Available() const;
    bool IsOpen() const { return _screen.Shown(); }
    void Open(std::function<void()> onClose);
    // After a win: whether the screen should open by itself now.
    bool DueAfterWin() const;
    // The player goes on to the next level (the screen's day-showing rules move on).
    void LevelPassed() const;

  private:
    void Close();

    FlowServices& _services;
    PresetScreen _screen;
    std::function<void()> _onClose;
};

}  // namespace app
