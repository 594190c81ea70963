#pragma once
// One view being drawn: a scene camera, or the small camera of a model shown in a UI
// element's rectangle, with the scene-wide look (ambient light, fog) it is drawn in.

#include "platform/core/Math.h"

namespace bw {

struct ViewParams {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Vec3 cameraPosition{0, 0, 0};
    Vec3 cameraRight{1, 0, 0};
    Vec3 cameraUp{0, 1, 0};
    Vec3 cameraForward{0, 0, 1};
    unsigned cullingMask = ~0u;

    Vec3 ambientSky{0.72f, 0.83f, 0.94f};
    Vec3 ambientGround{0.42f, 0.44f, 0.5f};
    bool fog = false;
    Vec3 fogColor{0.85f, 0.94f, 1.0f};
    float fogStart = 150.0f;
    float fogEnd = 600.0f;
    // What the water reflects at grazing angles.
    Vec3 skyColor{0.75f, 0.9f, 1.0f};
    // Seconds, for the water's waves and sparkles.
    float time = 0.0f;
    // The fading of a UI model (1 everywhere else).
    float alpha = 1.0f;
    // Bumped for every view, so programs know when their view uniforms are stale.
    unsigned serial = 0;
};

}  // namespace bw
