#pragma once
// Base of the UI elements that draw (images, text): a colour, whether pointer events can hit
// it, and the geometry it makes in its own rectangle. Buttons tint it through `SetTint`,
// which multiplies the colour without changing it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiMesh.h"

namespace bw {

class Canvas;
class UiRect;

// What a graphic needs to know about where it is drawn.
struct UiDrawContext {
    // Canvas units to screen pixels (text picks its glyph size from it).
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;
};

class Graphic : public Component {
  public:
    Color color = Color::White();
    // Whether pointer events stop at it.
    bool raycastTarget = true;

    // Its geometry in its own space, in its own colours (tint and group alpha come later).
    virtual void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) = 0;
    // Whether a screen point lies on it (its rectangle by default).
    virtual bool HitTest(Vec2 screenPoint) const;

    UiRect* GetRect() const;
    // The canvas it draws on; nullptr outside any canvas.
    Canvas* GetCanvas() const;
    UiDrawContext DrawContext() const;

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    void Fields(FieldVisitor& v) override {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

  private:
    Color _tint = Color::White();
};

}  // namespace bw
