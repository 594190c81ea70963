#pragma once
// A callback without arguments, offered for screen events.

#include <functional>

namespace Packages::Scripts::Runtime::Screens {

using ScreensEventsDelegate = std::function<void()>;

}  // namespace Packages::Scripts::Runtime::Screens
