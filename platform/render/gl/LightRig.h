#pragma once
// The lights each layer sees this frame: the strongest directional light that lights the
// layer and up to four point lights, as the mesh shader takes them. A scene without any light
// gets a soft sun from above, so that nothing is drawn flat black by mistake.

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/SceneCollector.h"

namespace bw {

struct LightSet {
    static constexpr int MaxPoints = 4;
    Vec3 direction{0, -1, 0};
    // Black when no directional light lights the layer.
    Vec3 color{0, 0, 0};
    int pointCount = 0;
    std::array<Vec4, MaxPoints> pointPositions{};
    std::array<Vec3, MaxPoints> pointColors{};
};

class LightRig {
  public:
    // The sun used when the scene has no light at all.
    static LightInfo DefaultSun();

    void Build(const std::vector<LightInfo>& lights);
    const LightSet& ForLayer(int layer) const;

  private:
    std::array<LightSet, 32> _layers{};
};

}  // namespace bw
