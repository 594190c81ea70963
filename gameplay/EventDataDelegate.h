#pragma once
// Receives one pointer event of the input surface; only the pointer's movement is read.

#include <functional>

#include "platform/ui/PointerEventData.h"

namespace Runtime {

using EventDataDelegate = std::function<void(const bw::PointerEventData&)>;

}  // namespace Runtime
