#pragma once
// Draws the active scene at step 5 of the frame with OpenGL ES 3.0: every camera by depth (sky
// gradient, lit and skinned meshes, water, blob shadows, sprites and particles, light fog),
// then the UI draw list with the 3D models placed under UI elements. Needs a current ES 3.0
// context (GlWindow makes one); the frame is drawn multisampled into a picture of its own,
// shown in the window and readable for screenshots.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/gl/FrameImage.h"
#include "platform/render/gl/RenderStats.h"

namespace bw {

class Scene;
class UiDrawList;

struct GlRendererOptions {
    // Samples per pixel for smooth edges (0 for none).
    int samples = 4;
    // Whether each frame is copied to the window once drawn.
    bool present = true;
};

class GlRenderer : public FrameRenderer {
  public:
    // Throws GlError when the driver rejects a shader.
    explicit GlRenderer(GlRendererOptions options = {});
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // The size of the picture to draw, in pixels (the window's drawable size).
    void SetTargetSize(int width, int height);
    Vec2 TargetSize() const;

    void Render(Scene& scene) override;

    // The last frame drawn.
    FrameImage ReadFrame() const;
    // Writes the last frame as PNG; throws ImageFileError when it cannot.
    void SaveScreenshot(const std::filesystem::path& path) const;

    const RenderStats& Stats() const;
    // The UI of the last frame, as drawn.
    const UiDrawList& LastUiDrawList() const;
    // The samples per pixel the driver gave (0 without multisampling).
    int Samples() const;
    std::uint64_t FramesDrawn() const;
    // The GL errors raised since the last call, by name ("GL_INVALID_OPERATION" ...); empty
    // when all went well.
    std::vector<std::string> TakeErrors();

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace bw
