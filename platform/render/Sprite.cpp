/*
 * Ties a texture to a pixel rectangle and turns that rectangle into texture coordinates.
 */
#include "platform/render/Sprite.h"

namespace bw {

Sprite::Sprite(std::string name, const std::shared_ptr<Texture>& texture)
    : Sprite(std::move(name), texture,
             Vec4{0, 0, texture ? texture->Width() : 1, texture ? texture->Height() : 1}) {}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Vec4 rect)
    : Asset(std::move(name)), _texture(std::move(texture)), _rect(rect) {}

Vec4 Sprite::Uv() const {
    // Without a texture there is no size to divide by. Otherwise, a rectangle (64, 0, 64, 32) in a
    // 128 by 64 texture gives (0.5, 0, 1, 0.5).
    if (!_texture) return {0, 0, 1, 1};
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    return {_rect.x / w, _rect.y / h, (_rect.x + _rect.z) / w, (_rect.y + _rect.w) / h};
}

}  // namespace bw
