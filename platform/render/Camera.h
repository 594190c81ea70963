#pragma once
// A view into the scene: perspective (or orthographic) projection, what it clears to (a sky
// gradient from `skyTopColor` to `skyBottomColor`, or a plain colour), which layers it draws
// and in which order cameras draw (`depth`, lowest first). The main camera is the first
// active camera on an object tagged "MainCamera".
//
// View space is left-handed like the world: +x right, +y up, +z into the screen. Projection
// matrices map to OpenGL's clip space (depth -1..1).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"

namespace bw {

class Scene;

enum class CameraClear {
    Sky,         // vertical gradient of the two sky colours
    SolidColor,  // backgroundColor
    DepthOnly,   // keeps the colours of the cameras drawn before
    Nothing,
};

// A ray from a camera through a point of its view.
struct CameraRay {
    Vec3 origin;
    Vec3 direction;
};

class Camera : public Component {
    BW_COMPONENT(Camera)
  public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // Editor-set.
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor = Color::Hex(0x314D79);
    Color skyTopColor = Color::Hex(0x5EB6F2);
    Color skyBottomColor = Color::Hex(0xD8F0FF);
    unsigned cullingMask = Layers::Everything;
    float depth = 0.0f;

    // Width over height of the view; the program sets it from the window (not editor-set).
    float aspect = 9.0f / 16.0f;

    void Fields(FieldVisitor& v) override;

    // The first active and enabled camera on an object tagged "MainCamera" in the active scene
    // (or in `scene`); nullptr when there is none.
    static Camera* Main();
    static Camera* Main(const Scene& scene);
    // Active and enabled cameras of the scene, lowest depth first (hierarchy order on ties).
    static std::vector<Camera*> AllCameras(const Scene& scene);

    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }
    // x, y in 0..1 from the view's lower-left corner, z the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // The ray through a viewport point (0..1 from the lower-left corner).
    CameraRay ViewportPointToRay(Vec2 viewport) const;
};

}  // namespace bw
