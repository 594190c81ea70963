#pragma once
// Scene-wide look of the 3D view: ambient light and distance fog. One per scene
// (`scene.System<RenderSettings>()`); the scene's builder sets it, the renderer reads it.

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
};

}  // namespace bw
