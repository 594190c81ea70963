#pragma once
// Draws a sprite as a quad in the world (bars over moving things, name labels, flat decor). Its
// size in world units is free to set; SetSprite starts it at the sprite's own size (pixels over
// pixels per unit). The quad lies in the node's xy plane facing -z, or faces the camera when
// `billboard` is set.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace bw {

class SpriteRenderer : public Component {
    BW_COMPONENT(SpriteRenderer)
  public:
    // Editor-set.
    std::shared_ptr<bw::Sprite> sprite;
    Color color = Color::White();
    Vec2 size{1, 1};
    bool billboard = false;
    bool flipX = false;
    bool flipY = false;
    // Drawn alpha-blended with the sprite's texture when none is set.
    std::shared_ptr<bw::Material> material;
    // Higher draws later among sprites at the same distance.
    int sortingOrder = 0;

    void Fields(FieldVisitor& v) override;

    // Sets the sprite and sizes the quad to it.
    void SetSprite(std::shared_ptr<bw::Sprite> newSprite);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { size = newSize; }
    // The sprite's own size in world units; (1, 1) without a sprite.
    Vec2 NaturalSize() const;
};

}  // namespace bw
