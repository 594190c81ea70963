#pragma once
// Scene-wide look of the 3D view: ambient light, distance fog and which objects cast blob
// shadows. One per scene (`scene.System<RenderSettings>()`); the scene's builder sets it, the
// renderer reads it.

#include "platform/core/Math.h"
#include "platform/core/SceneSystem.h"

namespace bw {

class Scene;

class RenderSettings : public SceneSystem {
  public:
    explicit RenderSettings(Scene&) {}

    // Ambient light from above and from below, blended by the surface's normal.
    Color ambientSkyColor = Color::Hex(0xB8D4F0);
    Color ambientGroundColor = Color::Hex(0x6B6F80);
    float ambientIntensity = 1.0f;

    bool fog = false;
    Color fogColor = Color::Hex(0xD8F0FF);
    float fogStart = 150.0f;
    float fogEnd = 600.0f;

    // Bit mask of the layers whose objects cast a blob shadow on the ground below them: the
    // topmost object on one of them casts one shadow for itself and all its parts. None until
    // the game names its casters.
    unsigned shadowLayers = 0;
};

}  // namespace bw
