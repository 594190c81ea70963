/*
 * Passes the sprite renderer's fields to a visitor and works out the quad's size from its sprite.
 */
#include "platform/render/SpriteRenderer.h"

namespace bw {

void SpriteRenderer::Fields(FieldVisitor& v) {
    v("sprite", sprite);
    v("color", color);
    v("size", size);
    v("billboard", billboard);
    v("flipX", flipX);
    v("flipY", flipY);
    v("material", material);
    v("sortingOrder", sortingOrder);
}

void SpriteRenderer::SetSprite(std::shared_ptr<bw::Sprite> newSprite) {
    sprite = std::move(newSprite);
    // Replaces a size set earlier, so SetSize has to come after this call.
    size = NaturalSize();
}

Vec2 SpriteRenderer::NaturalSize() const {
    if (!sprite || sprite->pixelsPerUnit <= 0) return {1, 1};
    // 200 x 50 pixels at 100 per unit give 2 x 0.5.
    return sprite->Size() / sprite->pixelsPerUnit;
}

}  // namespace bw
