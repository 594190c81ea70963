#pragma once
// The scheduler the screens use for delayed and repeated actions.

#include <functional>

namespace Packages::Scripts::Runtime::ScreenUtils {

class Pending {
  public:
    virtual ~Pending() = default;

    // Calls `action` once after `seconds` (a 0-second wait ends on the next frame).
    virtual void ExecuteInSeconds(float seconds, std::function<void()> action) = 0;
    // Calls `action` `count` times: at once, then after each wait of `seconds`; for ever when
    // `count` is negative, never when it is 0.
    virtual void ExecuteLoopInSeconds(float seconds, int count, std::function<void()> action) = 0;
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils
