#pragma once
// Coloured copies of the UI's shapes, for the few places where the package swaps one picture
// for another instead of tinting an image (a switch's on and off backgrounds, a day tile's
// plain and current backgrounds): the picture itself has to carry the colour.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/UiShapes.h"

namespace bw {
class Sprite;
}

namespace app::screens {

class ScreenSprites {
  public:
    ScreenSprites() = delete;

    // The shape painted in `color` (its own shading kept), with the shape's slicing borders.
    static std::shared_ptr<bw::Sprite> Tinted(bw::UiShape shape, bw::Color color, const std::string& name);
};

}  // namespace app::screens
