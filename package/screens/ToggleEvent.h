#pragma once
// What a switch reports on a click: the state the click switches it to.

#include <functional>

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

using ToggleEvent = std::function<void(bool isActive)>;

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
