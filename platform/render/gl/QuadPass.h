#pragma once
// Camera-facing and flat quads in the world, gathered into few draw calls: sprite renderers
// (gauges, labels, decor), the glyphs of texts inside models, particles (alpha-blended or additive, soft
// round puffs when they have no texture) and blob shadows. Colours are premultiplied, so additive and blended
// quads share one blend state and one batch.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/gl/BlobShadows.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/render/gl/SceneCollector.h"
#include "platform/render/gl/ViewParams.h"
#include "platform/ui/UiMesh.h"

namespace bw {

class GpuTextureCache;

class QuadPass {
  public:
    // Quads of one draw call at most (16-bit indices).
    static constexpr std::size_t MaxQuads = 16384;

    QuadPass();
    ~QuadPass();
    QuadPass(const QuadPass&) = delete;
    QuadPass& operator=(const QuadPass&) = delete;

    // Sets up the program and the blend state for `view`; quads added until Flush draw in it.
    void Begin(const ViewParams& view, GpuTextureCache& textures, RenderStats& stats);
    void AddSprite(const SpriteDraw& sprite);
    // A text's glyphs, flat in the text's own plane.
    void AddText(const TextDraw& text);
    void AddParticles(const ParticleDraw& particles);
    void AddShadow(const BlobShadow& shadow);
    // Draws what was added. Shadows are drawn pulled towards the camera, onto their ground.
    void Flush(bool shadows = false);

  private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
        Vec4 shape;
    };
    // Quads without a texture (puffs, shadows) join any batch.
    void UseTexture(const std::shared_ptr<Texture>& texture);
    void AddQuad(const Vec3 corners[4], Vec4 uv, Color color, float mode, bool additive);

    GlProgram _program;
    int _viewProjAt = -1;
    int _cameraAt = -1;
    int _fogColorAt = -1;
    int _fogAt = -1;
    int _texAt = -1;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    unsigned _ibo = 0;
    std::vector<Vertex> _vertices;
    std::shared_ptr<Texture> _texture;
    bool _hasTexture = false;
    const ViewParams* _view = nullptr;
    GpuTextureCache* _textures = nullptr;
    RenderStats* _stats = nullptr;
    std::vector<std::pair<float, std::size_t>> _order;
    UiMesh _glyphs;
    std::vector<Vec3> _positions;
};

}  // namespace bw
