#pragma once
// Procedural pictures for the UI, painted once into one shared atlas texture with smooth
// (antialiased) edges: panels and buttons (rounded rectangles, drawn sliced), circles,
// rings, stars, check marks, crosses, play triangles, gears, hearts, shields, arrows and a
// soft glow. They are white so that an image's colour tints them. A game adds its own
// pictures (icons in their own colours) with Add: they go into the same atlas, so the UI
// still draws them in one batch with the panels around them.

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
    Star,
    Check,
    Cross,
    Play,
    Gear,
    Heart,
    Shield,
    Arrow,
    Glow,
    // The number of built-in shapes; the ones a game adds are numbered from here on.
    Count
};

class UiShapes {
  public:
    // Icons are painted at this size; rounded rectangles at twice their radius plus a centre.
    static constexpr int IconSize = 256;
    // Paints a shape in the units of its painted size.
    using Painting = void (*)(ShapePainter&);

    static const std::shared_ptr<Sprite>& Get(UiShape shape);
    // By name: "ui/rect", "ui/rounded16", "ui/circle", ... (see Name); nullptr when unknown.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    static std::string_view Name(UiShape shape);
    // The sprite drawn by images that have none: a white square.
    static const std::shared_ptr<Sprite>& White() { return Get(UiShape::Rect); }
    static const std::shared_ptr<Texture>& Atlas();
    // Adds a shape of the game's own, painted by `paint` at `width` x `height` pixels
    // (`border`: the sliced border of a panel, 0 for an icon), and returns the shape to ask for
    // it by; its name is found by Find. Throws std::invalid_argument for a name already taken or
    // an empty size, std::length_error when the atlas is full.
    static UiShape Add(std::string_view name, int width, int height, float border, Painting paint);
    // Shapes asked for are painted when the atlas is first drawn, all together; this asks for
    // every one of them (at start-up), so that none is painted later.
    static void PaintAll();
    // The size a shape is painted at in the atlas, and the shape painted onto `painter` in
    // those units (use ShapePainter::SetPlacement to paint it at another size or place).
    static Vec2 PaintedSize(UiShape shape);
    static void Paint(UiShape shape, ShapePainter& painter);
};

}  // namespace bw
