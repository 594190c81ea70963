/*
 * Sorts the scene's lights into one LightSet per layer, rewritten in place by each Build, so a
 * reference from ForLayer stays valid but shows new contents after the next Build.
 */
#include "platform/render/gl/LightRig.h"

#include <algorithm>

namespace bw {

LightInfo LightRig::DefaultSun() {
    LightInfo sun;
    sun.kind = LightKind::Directional;
    sun.direction = glm::normalize(Vec3{0.35f, -0.8f, 0.45f});
    sun.color = {1.0f, 0.97f, 0.92f};
    return sun;
}

void LightRig::Build(const std::vector<LightInfo>& lights) {
    // Only an empty list brings in the sun; a layer that the culling masks leave out stays without
    // light.
    static const std::vector<LightInfo> sunOnly{DefaultSun()};
    const std::vector<LightInfo>& used = lights.empty() ? sunOnly : lights;
    for (int layer = 0; layer < 32; ++layer) {
        LightSet set;
        // Below zero, so that even a black directional light is taken; on a tie the earlier light
        // stays.
        float strongest = -1.0f;
        for (const LightInfo& light : used) {
            if (!((light.cullingMask >> layer) & 1u)) continue;
            if (light.kind == LightKind::Directional) {
                const float strength = std::max({light.color.x, light.color.y, light.color.z});
                if (strength > strongest) {
                    strongest = strength;
                    set.direction = light.direction;
                    set.color = light.color;
                }
            } else if (set.pointCount < LightSet::MaxPoints) {
                set.pointPositions[static_cast<std::size_t>(set.pointCount)] =
                    Vec4(light.position, light.range);
                set.pointColors[static_cast<std::size_t>(set.pointCount)] = light.color;
                ++set.pointCount;
            }
        }
        _layers[static_cast<std::size_t>(layer)] = set;
    }
}

const LightSet& LightRig::ForLayer(int layer) const {
    // Layers out of range use the nearest slot: -1 reads 0 and 40 reads 31.
    return _layers[static_cast<std::size_t>(std::clamp(layer, 0, 31))];
}

}  // namespace bw
