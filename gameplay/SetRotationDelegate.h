#pragma once
// Receives a turn as Euler angles in degrees, about the character's own axes.

#include <functional>

#include "platform/core/Math.h"

namespace Runtime {

using SetRotationDelegate = std::function<void(bw::Vec3)>;

}  // namespace Runtime
