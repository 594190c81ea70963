/*
 * Makes a recoloured copy of a UI shape: it takes the shape's rectangle in its atlas, sets up a
 * texture of that size whose painter multiplies the atlas pixels by the colour, and wraps it in a
 * sprite with the source's layout values.
 */
#include "app/screens/ScreenSprites.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace app::screens {

std::shared_ptr<bw::Sprite> ScreenSprites::Tinted(bw::UiShape shape, bw::Color color,
                                                  const std::string& name) {
    const std::shared_ptr<bw::Sprite>& source = bw::UiShapes::Get(shape);
    const std::shared_ptr<bw::Texture>& atlas = source->GetTexture();
    const bw::Vec4 rect = source->Rect();
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int y0 = static_cast<int>(std::lround(rect.y));
    // At least one pixel each way, even when the rectangle's side rounds to 0.
    const int width = std::max(1, static_cast<int>(std::lround(rect.z)));
    const int height = std::max(1, static_cast<int>(std::lround(rect.w)));

    auto texture = std::make_shared<bw::Texture>(name, width, height);
    // Painted from the atlas when first drawn, which paints the shape there first.
    texture->SetPainter([atlas, x0, y0, color](bw::Texture& into) {
        for (int y = 0; y < into.Height(); ++y) {
            for (int x = 0; x < into.Width(); ++x) {
                // The painter holds its own shared pointer to the atlas, so the pixels are still
                // there when it runs later.
                const bw::Color c = atlas->GetPixel(x0 + x, y0 + y);
                // Channel by channel: a source red of 0.5 under a tint of 0.8 gives 0.4, and white
                // changes nothing.
                into.SetPixel(x, y, {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a});
            }
        }
    });
    auto sprite = std::make_shared<bw::Sprite>(name, texture);
    sprite->border = source->border;
    sprite->pivot = source->pivot;
    sprite->pixelsPerUnit = source->pixelsPerUnit;
    return sprite;
}

}  // namespace app::screens
