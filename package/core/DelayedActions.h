#pragma once
// The two timer routines shared by the screen provider and the scheduler behaviour: one call
// after a wait, and a number of calls spaced by a wait.

#include <functional>

#include "platform/core/Routine.h"

namespace Packages::Scripts::Runtime::ScreenUtils {

class DelayedActions {
  public:
    // Waits `seconds` (a 0-second wait ends on the next frame), then calls `action` once.
    static bw::Routine After(float seconds, std::function<void()> action);
    // Calls `action` at once and then after each wait of `seconds`, `count` times in all, and
    // ends one wait after the last call; a negative `count` calls it for ever, 0 never.
    static bw::Routine Repeat(float seconds, int count, std::function<void()> action);
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils
