#pragma once
// A handler of a notice without arguments (the timer's NewDay).

#include <functional>

namespace Packages::Scripts::Runtime::DailyMissions {

using SimpleEvent = std::function<void()>;

}  // namespace Packages::Scripts::Runtime::DailyMissions
