#pragma once
// Draws a copy of its graphic's geometry behind it, moved by `effectDistance` (canvas
// units) in `effectColor`. Switched on and off with the component's enabled flag.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiMesh.h"

namespace bw {

class Shadow : public Component {
    BW_COMPONENT(Shadow)
  public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    // Multiplies the effect's alpha by the graphic's own.
    bool useGraphicAlpha = true;

    // Replaces the graphic's geometry with the effect's copies under the original.
    virtual void ModifyMesh(UiMesh& mesh) const;

    void Fields(FieldVisitor& v) override {
        v("effectColor", effectColor);
        v("effectDistance", effectDistance);
        v("useGraphicAlpha", useGraphicAlpha);
    }

  protected:
    void AddCopy(UiMesh& out, const UiMesh& original, Vec2 offset) const;
};

}  // namespace bw
