#pragma once
// A light of the scene: directional (along the node's forward) or a point light with a range.
// `cullingMask` says which layers it lights (the screens' lights light only their own layer).

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"

namespace bw {

enum class LightKind { Directional, Point };

class Light : public Component {
    BW_COMPONENT(Light)
  public:
    // Editor-set.
    LightKind kind = LightKind::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;  // point lights only
    unsigned cullingMask = Layers::Everything;

    void Fields(FieldVisitor& v) override;

    bool Lights(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
    // The direction the light travels (directional lights).
    Vec3 Direction() const;
};

}  // namespace bw
