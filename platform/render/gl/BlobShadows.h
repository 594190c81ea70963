#pragma once
// Soft dark discs on the ground under the objects of the shadow layers
// (RenderSettings::shadowLayers): each caster looks straight down for the highest surface below
// its feet (the top of a floor piece, the ground, the water) and its disc fades and widens as it
// rises above it.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/SceneCollector.h"

namespace bw {

struct BlobShadow {
    Vec3 center{0, 0, 0};
    float radius = 1.0f;
    float strength = 0.4f;
    int layer = 0;
};

class BlobShadows {
  public:
    static constexpr float Darkness = 0.5f;

    static void Find(const SceneContents& contents, std::vector<BlobShadow>& out);
};

}  // namespace bw
