/*
 * Coroutines that hold their action by value, so it outlives the caller across the waits.
 */
#include "package/core/DelayedActions.h"

namespace Packages::Scripts::Runtime::ScreenUtils {

bw::Routine DelayedActions::After(float seconds, std::function<void()> action) {
    co_await bw::Wait::Seconds(seconds);
    if (action) action();
}

bw::Routine DelayedActions::Repeat(float seconds, int count, std::function<void()> action) {
    for (int done = 0; count < 0 || done < count;) {
        if (action) action();
        // Endless runs leave the counter alone, so it cannot overflow.
        if (count >= 0) ++done;
        co_await bw::Wait::Seconds(seconds);
    }
}

}  // namespace Packages::Scripts::Runtime::ScreenUtils
