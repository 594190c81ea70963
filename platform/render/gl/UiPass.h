#pragma once
// Draws the UI draw list: its batches of textured, coloured triangles in screen pixels, each
// with its texture and clip rectangle (scissor), and, between them, the 3D models placed
// under UI elements (drawn by a callback in their element's rectangle).

#include <functional>

#include "platform/core/Math.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/ui/UiDrawList.h"

namespace bw {

class GpuTextureCache;

class UiPass {
  public:
    using ModelDrawer = std::function<void(const UiDrawList::ModelMarker&)>;

    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Sends the list's vertices to the GPU (once a frame, before Draw).
    void Upload(const UiDrawList& list);
    // Draws the canvases of one render mode (camera canvases first, then the overlays) into a
    // target of `target` pixels.
    void Draw(const UiDrawList& list, Canvas::RenderMode mode, Vec2 target, GpuTextureCache& textures,
              RenderStats& stats, const ModelDrawer& drawModel);

  private:
    void Prepare(const UiDrawList& list, Vec2 target);
    void Scissor(const Rectangle& clip, Vec2 scale, Vec2 target) const;

    GlProgram _program;
    int _projectionAt = -1;
    int _texAt = -1;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    unsigned _ibo = 0;
};

}  // namespace bw
