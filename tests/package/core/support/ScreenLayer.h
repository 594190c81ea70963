#pragma once
// The layer the package's test scenes put their screens on. A game names its own layers; these
// tests name this one as a game would, "UIScreen" (what UIScreensLayer looks for by default).

#include "platform/core/Layers.h"

namespace bwtest::package {

inline constexpr int ScreenLayer = 8;
inline constexpr const char* ScreenLayerName = "UIScreen";

// Names ScreenLayer in the current platform context.
inline void NameScreenLayer() {
    bw::Layers::SetName(ScreenLayer, ScreenLayerName);
}

}  // namespace bwtest::package
