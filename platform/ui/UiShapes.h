#pragma once
// Procedural pictures for the UI, painted once into one shared atlas texture with smooth
// (antialiased) edges: panels and buttons (rounded rectangles, drawn sliced), circles,
// rings, a faceted gem, keys, locks, stars, check marks, crosses, play triangles, gears,
// hearts, chests, shields, arrows and a soft glow. Plain shapes are white so that an
// image's colour tints them; the gem, key, lock and chest come in their own colours.

#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace bw {

class ShapePainter;

enum class UiShape {
    Rect,
    Rounded8,
    Rounded16,
    Rounded32,
    Rounded64,
    RoundedFrame16,
    RoundedFrame32,
    Circle,
    Ring,
    Gem,
    Key,
    Lock,
    Star,
    Check,
    Cross,
    Play,
    Gear,
    Heart,
    Chest,
    Shield,
    Arrow,
    Glow,
    Count
};

class UiShapes {
  public:
    // Icons are painted at this size; rounded rectangles at twice their radius plus a centre.
    static constexpr int IconSize = 256;

    static const std::shared_ptr<Sprite>& Get(UiShape shape);
    // By name: "ui/rect", "ui/rounded16", "ui/circle", ... (see Name); nullptr when unknown.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    static std::string_view Name(UiShape shape);
    // The sprite drawn by images that have none: a white square.
    static const std::shared_ptr<Sprite>& White() { return Get(UiShape::Rect); }
    static const std::shared_ptr<Texture>& Atlas();
    // Shapes asked for are painted when the atlas is first drawn, all together; this asks for
    // every one of them (at start-up), so that none is painted later.
    static void PaintAll();
    // The size a shape is painted at in the atlas, and the shape painted onto `painter` in
    // those units (use ShapePainter::SetPlacement to paint it at another size or place).
    static Vec2 PaintedSize(UiShape shape);
    static void Paint(UiShape shape, ShapePainter& painter);
};

}  // namespace bw
