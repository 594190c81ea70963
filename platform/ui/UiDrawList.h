#pragma once
// What the UI of a scene looks like this frame, ready for a renderer to upload: textured,
// coloured triangles in screen pixels (origin lower left, y up), in batches that share a
// texture and a clip rectangle, in drawing order (canvases by sorting order, then the
// hierarchy: parents before children, later siblings on top). Markers say where 3D models
// placed under UI elements are drawn: in that element's rectangle, between the batches.
// No culling of back faces is wanted: flipped (mirrored) elements wind the other way.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiMesh.h"

namespace bw {

class Scene;
class SceneObject;

class UiDrawList {
  public:
    struct Vertex {
        Vec2 position;
        // v down: 0 is the texture's top row.
        Vec2 uv;
        // r, g, b, a; straight alpha.
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        // Pixels outside are not drawn; the whole screen when no mask applies.
        Rectangle clip;
        bool clipped = false;
        // Index into Canvases().
        int canvas = 0;
    };
    struct ModelMarker {
        Ref<SceneObject> object;
        // The rectangle of the UI element it is placed under, in screen pixels.
        Rectangle rect;
        Rectangle clip;
        bool clipped = false;
        // Draw it after this many batches.
        std::size_t afterBatches = 0;
        int canvas = 0;
        float alpha = 1.0f;
    };
    struct CanvasInfo {
        Ref<Canvas> canvas;
        Canvas::RenderMode renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
        int sortingOrder = 0;
        float scaleFactor = 1.0f;
    };

    // Lays out and collects the scene's active canvases.
    void Build(Scene& scene);
    void Clear();

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<ModelMarker>& Models() const { return _models; }
    const std::vector<CanvasInfo>& Canvases() const { return _canvases; }
    Vec2 ScreenSize() const { return _screen; }
    // Graphics drawn and graphics left out because they were clipped away entirely.
    int DrawnGraphics() const { return _drawn; }
    int CulledGraphics() const { return _culled; }
    // Orthographic projection from screen pixels (and depth +-10000) to clip space.
    Mat4 ScreenProjection() const;

  private:
    struct State {
        float alpha = 1.0f;
        Rectangle clip;
        bool clipped = false;
        const class UiRect* parentRect = nullptr;
    };
    void Walk(SceneObject& object, State state, bool isCanvasRoot, const UiDrawContext& context);
    void Draw(Graphic& graphic, const class Shadow* const* effects, int effectCount, const State& state,
              const UiDrawContext& context);
    void Append(const UiMesh& mesh, const Mat4& world, Color tint, const State& state);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<ModelMarker> _models;
    std::vector<CanvasInfo> _canvases;
    Vec2 _screen{0, 0};
    int _canvasIndex = 0;
    bool _breakBatch = false;
    int _drawn = 0;
    int _culled = 0;
    UiMesh _mesh;
};

}  // namespace bw
