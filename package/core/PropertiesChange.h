#pragma once
// The callback type of the player-state change notices.

#include <functional>

namespace Packages::Scripts::Runtime::GameState {

// Receives the new value (`properties`) of a changed player-state entry.
template <class T>
using PropertiesChange = std::function<void(T properties)>;

}  // namespace Packages::Scripts::Runtime::GameState
