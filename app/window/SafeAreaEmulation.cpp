#include "app/window/SafeAreaEmulation.h"

#include <algorithm>

namespace app {

SafeAreaEmulation::SafeAreaEmulation(bw::Rectangle area, bw::Vec2 windowSize) {
    const bw::Rectangle inside = area.Intersect({0, 0, windowSize.x, windowSize.y});
    _left = inside.x;
    _bottom = inside.y;
    _right = std::max(0.0f, windowSize.x - inside.XMax());
    _top = std::max(0.0f, windowSize.y - inside.YMax());
}

bw::Rectangle SafeAreaEmulation::For(bw::Vec2 windowSize, float pixelRatio) const {
    // A window too small for its notch keeps at least an empty area at the left inset.
    const float width = std::max(0.0f, windowSize.x - _left - _right);
    const float height = std::max(0.0f, windowSize.y - _bottom - _top);
    return {_left * pixelRatio, _bottom * pixelRatio, width * pixelRatio, height * pixelRatio};
}

}  // namespace app
