#pragma once
// The wave settings of a water material: "_WaveHeight" (world units), "_WaveLength" and
// "_WaveSpeed", with gentle defaults for the game's scale (a road is about 120 units wide).

#include "platform/render/Material.h"

namespace bw {

struct WaterSettings {
    float height = 0.35f;
    float length = 18.0f;
    float speed = 1.4f;

    static WaterSettings Of(const Material& material) {
        WaterSettings s;
        s.height = material.GetFloat("_WaveHeight", s.height);
        s.length = material.GetFloat("_WaveLength", s.length);
        s.speed = material.GetFloat("_WaveSpeed", s.speed);
        return s;
    }
};

}  // namespace bw
