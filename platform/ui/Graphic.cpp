/*
 * Looks up a graphic's rectangle and canvas on each call, keeping no pointers to them, and derives
 * the default hit test and the drawing scale from them.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace bw {

bool Graphic::HitTest(Vec2 screenPoint) const {
    const UiRect* rect = GetRect();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

UiRect* Graphic::GetRect() const {
    return GetComponent<UiRect>();
}

Canvas* Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

UiDrawContext Graphic::DrawContext() const {
    UiDrawContext context;
    if (const Canvas* canvas = GetCanvas()) {
        context.scaleFactor = canvas->ScaleFactor();
        // The scale comes from the canvas found, this value from its root; without a canvas both
        // keep their defaults.
        context.referencePixelsPerUnit = canvas->RootCanvas().referencePixelsPerUnit;
    }
    return context;
}

}  // namespace bw
