/*
 * Starts the shared DelayedActions coroutines as routines of this behaviour. The action is moved
 * into the coroutine's own parameter, which keeps it alive between waits.
 */
#include "package/core/PendingMono.h"

#include "package/core/DelayedActions.h"

namespace Packages::Scripts::Runtime::ScreenUtils {

void PendingMono::ExecuteInSeconds(float seconds, std::function<void()> action) {
    StartRoutine(DelayedActions::After(seconds, std::move(action)));
}

void PendingMono::ExecuteLoopInSeconds(float seconds, int count, std::function<void()> action) {
    StartRoutine(DelayedActions::Repeat(seconds, count, std::move(action)));
}

}  // namespace Packages::Scripts::Runtime::ScreenUtils
