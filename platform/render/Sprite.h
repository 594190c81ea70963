#pragma once
// A picture cut from a texture: the pixel rectangle it covers, its pivot, and the borders that
// stay unstretched when it is drawn sliced (panels, buttons).

#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace bw {

class Sprite : public Asset {
  public:
    // The whole texture.
    Sprite(std::string name, const std::shared_ptr<Texture>& texture);
    // `rect` in pixels of the texture: x, y from its top-left corner, then width and height.
    Sprite(std::string name, std::shared_ptr<Texture> texture, Vec4 rect);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Vec4 Rect() const { return _rect; }
    Vec2 Size() const { return {_rect.z, _rect.w}; }
    // Texture coordinates (0..1) of the rectangle: min u, min v, max u, max v (v down).
    Vec4 Uv() const;

    // 0..1 within the rectangle; (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    // Left, bottom, right, top, in pixels, for sliced drawing.
    Vec4 border{0, 0, 0, 0};
    // Pixels per world unit when drawn in the world (sprite renderers).
    float pixelsPerUnit = 100.0f;

  private:
    std::shared_ptr<Texture> _texture;
    Vec4 _rect;
};

}  // namespace bw
