/*
 * Gathers sprites, text, particles and blob shadows as world-space quads in one vertex list and
 * draws them in as few calls as their order allows. Begin comes first: it sets the GL state and
 * keeps pointers to the view, textures and stats, which must outlive the pass. The Add methods
 * turn their input into four corners and hand them to AddQuad; a new texture or a full list
 * triggers Flush. The caller has to flush the last quads itself. Depth is tested but not written,
 * so the order of the Add calls decides what covers what.
 */
#include "platform/render/gl/QuadPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/GlBufferOffset.h"
#include "platform/render/gl/GpuTextureCache.h"
#include "platform/render/gl/ShaderSources.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

// Modes passed to the quad shader in each vertex's shape, which has to use the same numbers.
constexpr float Textured = 0.0f;
constexpr float Puff = 1.0f;
constexpr float ShadowDisc = 2.0f;

// Clamps before scaling, so values outside 0 to 1 cannot wrap round in the byte: 1.7 gives 255,
// and 0.5 gives 127.5, rounded to 128.
std::uint8_t QuadByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// The index buffer is filled once for MaxQuads quads, since the pattern never changes; only
// vertices are uploaded per batch.
QuadPass::QuadPass() : _program("quads", shaders::QuadVertex, shaders::QuadFragment) {
    _viewProjAt = _program.Location("uViewProj");
    _cameraAt = _program.Location("uCameraPos");
    _fogColorAt = _program.Location("uFogColor");
    _fogAt = _program.Location("uFog");
    _texAt = _program.Location("uTex");

    std::vector<std::uint16_t> indices(MaxQuads * 6);
    for (std::size_t q = 0; q < MaxQuads; ++q) {
        // Quad 2 starts at vertex 8 and gets the triangles 8, 9, 10 and 8, 10, 11. Indices have 16
        // bits, so MaxQuads must not exceed 16384.
        const auto v = static_cast<std::uint16_t>(q * 4);
        const std::uint16_t quad[6] = {
            v, static_cast<std::uint16_t>(v + 1), static_cast<std::uint16_t>(v + 2),
            v, static_cast<std::uint16_t>(v + 2), static_cast<std::uint16_t>(v + 3)};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    // Bound while the vertex array is, which stores this binding, so Flush gets the indices back
    // with _vao alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, GlBufferOffset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(Vertex, shape)));
    glBindVertexArray(0);
}

QuadPass::~QuadPass() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
}

void QuadPass::Begin(const ViewParams& view, GpuTextureCache& textures, RenderStats& stats) {
    _view = &view;
    _textures = &textures;
    _stats = &stats;
    // Quads left unflushed from an earlier pass are dropped here, not drawn.
    _vertices.clear();
    _texture.reset();
    _hasTexture = false;
    _program.Use();
    glUniformMatrix4fv(_viewProjAt, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3f(_cameraAt, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    glUniform3f(_fogColorAt, view.fogColor.x, view.fogColor.y, view.fogColor.z);
    glUniform3f(_fogAt, view.fogStart, view.fogEnd, view.fog ? 1.0f : 0.0f);
    glUniform1i(_texAt, 0);
    glEnable(GL_BLEND);
    // Premultiplied colour; the frame's alpha stays as the opaque fill left it (1).
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    // These settings bypass the state MeshPass remembers, so mesh drawing after this needs its
    // Reset().
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
}

// Flush binds the texture held in _texture, so waiting quads must be drawn before it is replaced.
// A null texture counts as a choice of its own.
void QuadPass::UseTexture(const std::shared_ptr<Texture>& texture) {
    if (_hasTexture && _texture == texture) return;
    if (_hasTexture) Flush();
    _texture = texture;
    _hasTexture = true;
}

void QuadPass::AddQuad(const Vec3 corners[4], Vec4 uv, Color color, float mode, bool additive) {
    // Checked before the quad is added, so a batch never holds more quads than the index buffer
    // covers.
    if (_vertices.size() / 4 >= MaxQuads) Flush();
    const std::array<std::uint8_t, 4> c{QuadByte(color.r), QuadByte(color.g), QuadByte(color.b),
                                        QuadByte(color.a)};
    const float add = additive ? 1.0f : 0.0f;
    // Corners: lower left, upper left, upper right, lower right; uv v = 0 is the top.
    _vertices.push_back({corners[0], {uv.x, uv.w}, c, {-1, -1, mode, add}});
    _vertices.push_back({corners[1], {uv.x, uv.y}, c, {-1, 1, mode, add}});
    _vertices.push_back({corners[2], {uv.z, uv.y}, c, {1, 1, mode, add}});
    _vertices.push_back({corners[3], {uv.z, uv.w}, c, {1, -1, mode, add}});
}

// The sprite's own texture wins over its material's. The quad is built around the pivot and placed
// either by the world matrix or facing the camera.
void QuadPass::AddSprite(const SpriteDraw& draw) {
    const SpriteRenderer& sprite = *draw.sprite;
    const Material* material = sprite.material.get();
    std::shared_ptr<Texture> texture = sprite.sprite ? sprite.sprite->GetTexture() : nullptr;
    if (!texture && material) texture = material->GetTexture();
    UseTexture(texture);
    Vec4 uv = sprite.sprite ? sprite.sprite->Uv() : Vec4{0, 0, 1, 1};
    // Flipping swaps texture coordinates and leaves the corners alone, so the sprite stays in
    // place around its pivot.
    if (sprite.flipX) std::swap(uv.x, uv.z);
    if (sprite.flipY) std::swap(uv.y, uv.w);
    const Vec2 pivot = sprite.sprite ? sprite.sprite->pivot : Vec2{0.5f, 0.5f};
    const Vec2 size = sprite.size;
    // The pivot is a fraction of the size and lands on the local origin: size (2, 1) with pivot
    // (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    const float x0 = -pivot.x * size.x;
    const float x1 = (1.0f - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y;
    const float y1 = (1.0f - pivot.y) * size.y;
    Vec3 corners[4];
    if (sprite.billboard) {
        // A billboard keeps only position and scale from its matrix. The lengths of the first two
        // columns are the scale; the rotation in them is replaced by the camera's axes.
        const Vec3 origin(draw.world[3]);
        const float sx = glm::length(Vec3(draw.world[0]));
        const float sy = glm::length(Vec3(draw.world[1]));
        const Vec3 right = _view->cameraRight * sx;
        const Vec3 up = _view->cameraUp * sy;
        corners[0] = origin + right * x0 + up * y0;
        corners[1] = origin + right * x0 + up * y1;
        corners[2] = origin + right * x1 + up * y1;
        corners[3] = origin + right * x1 + up * y0;
    } else {
        corners[0] = Vec3(draw.world * Vec4(x0, y0, 0, 1));
        corners[1] = Vec3(draw.world * Vec4(x0, y1, 0, 1));
        corners[2] = Vec3(draw.world * Vec4(x1, y1, 0, 1));
        corners[3] = Vec3(draw.world * Vec4(x1, y0, 0, 1));
    }
    const Color color = material ? Multiply(sprite.color, material->MainColor()) : sprite.color;
    const bool additive = material && material->Kind() == ShadingKind::Additive;
    AddQuad(corners, uv, color, Textured, additive);
    ++_stats->sprites;
}

// Has the text build its UI mesh, then moves each glyph quad into the world. A change of texture
// between segments may split the batch.
void QuadPass::AddText(const TextDraw& draw) {
    Text& text = *draw.text;
    UiDrawContext context;
    context.scaleFactor = draw.pixelScale;
    text.PopulateMesh(_glyphs, context);
    const Color tint = text.Tint();
    for (const UiMesh::Segment& segment : _glyphs.segments) {
        UseTexture(segment.texture);
        // Glyphs come as quads: lower left, upper left, upper right, lower right.
        for (std::uint32_t i = segment.firstIndex; i + 5 < segment.firstIndex + segment.indexCount; i += 6) {
            // Only the first of the six indices is read. The quad's four vertices are taken to
            // follow one another from there, and a quad that would run past the vertex list ends
            // the segment.
            const std::uint32_t first = _glyphs.indices[i];
            if (first + 3 >= _glyphs.vertices.size()) break;
            const UiVertex* v = &_glyphs.vertices[first];
            Vec3 corners[4];
            for (int c = 0; c < 4; ++c)
                corners[c] = Vec3(draw.world * Vec4(v[c].position, 0, 1));
            // Upper left and lower right corners give left, top, right and bottom, the order
            // AddQuad expects.
            const Vec4 uv{v[1].uv.x, v[1].uv.y, v[3].uv.x, v[3].uv.y};
            // The first vertex colours the whole glyph, so differences between its corners are not
            // carried over.
            const Color color{v[0].color.r * tint.r, v[0].color.g * tint.g, v[0].color.b * tint.b,
                              v[0].color.a * tint.a};
            AddQuad(corners, uv, color, Textured, false);
        }
    }
    ++_stats->sprites;
}

void QuadPass::AddParticles(const ParticleDraw& draw) {
    const ParticleEffect& effect = *draw.effect;
    const Material* material = effect.material.get();
    const std::shared_ptr<Texture> texture = material ? material->GetTexture() : nullptr;
    const float mode = texture ? Textured : Puff;
    // Puffs leave the current texture as it is, so an untextured effect does not break up the
    // batch.
    if (texture) UseTexture(texture);
    const bool additive =
        effect.blend == ParticleBlend::Additive || (material && material->Kind() == ShadingKind::Additive);
    const Color tint = material ? material->MainColor() : Color::White();
    const auto& particles = effect.Particles();

    // Blended particles are drawn farthest first; additive ones add up in any order.
    _order.clear();
    _positions.clear();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Vec3 p = Vec3(draw.transform * Vec4(effect.WorldPosition(particles[i]), 1.0f));
        _positions.push_back(p);
        // Depth is measured along the view direction and not as distance. Each entry keeps the
        // particle's index, so sorting leaves _positions in step with the particles.
        _order.emplace_back(glm::dot(p - _view->cameraPosition, _view->cameraForward), i);
    }
    if (!additive) {
        std::sort(_order.begin(), _order.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
    }
    for (const auto& [depth, index] : _order) {
        const Particle& particle = particles[index];
        if (particle.size <= 0.0f || particle.color.a <= 0.0f) continue;
        const Vec3 p = _positions[index];
        // Half the side, as the corners lie one half to each side of the centre: size 2 at
        // sizeScale 0.5 gives 0.5.
        const float half = particle.size * 0.5f * draw.sizeScale;
        const float angle = glm::radians(particle.rotation);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // Turns the camera's axes within the screen plane. At 90 degrees right becomes cameraUp
        // and up becomes -cameraRight, a counterclockwise turn on screen.
        const Vec3 right = (_view->cameraRight * c + _view->cameraUp * s) * half;
        const Vec3 up = (_view->cameraUp * c - _view->cameraRight * s) * half;
        const Vec3 corners[4] = {p - right - up, p - right + up, p + right + up, p + right - up};
        AddQuad(corners, {0, 0, 1, 1}, Multiply(particle.color, tint), mode, additive);
        ++_stats->particles;
    }
}

// A level square with sides of twice the radius, at the height of the shadow's centre. It picks no
// texture, so it joins whatever batch is open.
void QuadPass::AddShadow(const BlobShadow& shadow) {
    const Vec3 c = shadow.center;
    const float r = shadow.radius;
    const Vec3 corners[4] = {c + Vec3{-r, 0, -r}, c + Vec3{-r, 0, r}, c + Vec3{r, 0, r}, c + Vec3{r, 0, -r}};
    AddQuad(corners, {0, 0, 1, 1}, Color{0.06f, 0.08f, 0.2f, shadow.strength}, ShadowDisc, false);
    ++_stats->shadows;
}

// Draws the waiting quads and empties the list; with none waiting it does nothing and counts no
// draw call. The chosen texture stays, so quads added next can go on with it.
void QuadPass::Flush(bool shadows) {
    if (_vertices.empty()) return;
    // Another program may have become current since Begin; the uniforms set there are still held
    // by this one.
    _program.Use();
    if (_hasTexture) {
        _textures->Bind(_texture, TextureWrap::Clamp);
    } else {
        _textures->BindWhite();
    }
    if (shadows) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the quads slightly towards the camera in depth, so shadows lying on the ground do
        // not flicker against it. The offset covers the whole batch, so shadows should be flushed
        // apart from other quads.
        glPolygonOffset(-2.0f, -2.0f);
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    const auto quads = static_cast<GLsizei>(_vertices.size() / 4);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    if (shadows) glDisable(GL_POLYGON_OFFSET_FILL);
    ++_stats->drawCalls;
    _stats->triangles += quads * 2;
    _vertices.clear();
}

}  // namespace bw
