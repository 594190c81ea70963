/*
 * Draws meshes with one of four mesh programs or the water program, skipping GL calls whose effect
 * is already in place. DrawOpaque sorts meshes into batches, uploads their instances in one buffer
 * and issues one instanced draw per batch; Draw handles a single mesh, feeding the same instance
 * attributes as constants. Both go through UseProgram first, because the uniform calls after it
 * act on the current program. The remembered state is only true while nobody else touches
 * blending, culling, depth writes or the program, so Reset has to follow other passes.
 */
#include "platform/render/gl/MeshPass.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/GlBufferOffset.h"
#include "platform/render/gl/GpuMeshCache.h"
#include "platform/render/gl/GpuTextureCache.h"
#include "platform/render/gl/ShaderSources.h"
#include "platform/render/gl/WaterSettings.h"

namespace bw {
namespace {

constexpr float DefaultGloss = 0.2f;
// The instance attributes: four columns of the model matrix, three of the normal matrix, the tint.
constexpr GLuint FirstInstanceAttribute = 4;
// Locations 4 to 11. These numbers have to agree with the mesh vertex shader, and the mesh's own
// attributes must stay below 4.
constexpr GLuint InstanceAttributes = 8;

void SetColor(int at, Color c) {
    glUniform4f(at, c.r, c.g, c.b, c.a);
}
void SetVec3(int at, Vec3 v) {
    glUniform3f(at, v.x, v.y, v.z);
}

// `source` with `defines` after its version line.
std::string WithDefines(const char* source, const char* defines) {
    // GLSL wants #version before anything else, so the defines go in right after the first
    // newline. A source without a newline gets them at its end.
    std::string text(source);
    const std::size_t line = text.find('\n');
    return text.insert(line == std::string::npos ? text.size() : line + 1, defines);
}

// Each define ends in a newline, so that the shader source after it starts on a line of its own.
const char* MeshDefines(bool lit, bool textured) {
    if (lit) return textured ? "#define LIT 1\n#define TEXTURED 1\n" : "#define LIT 1\n";
    return textured ? "#define TEXTURED 1\n" : "";
}

}  // namespace

// Members are initialised in the order they are declared, so program must stay declared before at:
// Find reads the finished program.
MeshPass::Shading::Shading(const char* name, const std::string& vertex, const std::string& fragment)
    : program(name, vertex.c_str(), fragment.c_str()), at(Find(program)) {}

// The nesting order of the initialisers is the index order MeshShading relies on: first unlit then
// lit, and within each untextured then textured. The four programs share the vertex source and
// differ only in the fragment defines.
MeshPass::MeshPass()
    : _meshes{{{Shading("mesh unlit", shaders::MeshVertex,
                        WithDefines(shaders::MeshFragment, MeshDefines(false, false))),
                Shading("mesh unlit textured", shaders::MeshVertex,
                        WithDefines(shaders::MeshFragment, MeshDefines(false, true)))},
               {Shading("mesh", shaders::MeshVertex,
                        WithDefines(shaders::MeshFragment, MeshDefines(true, false))),
                Shading("mesh textured", shaders::MeshVertex,
                        WithDefines(shaders::MeshFragment, MeshDefines(true, true)))}}},
      _water("water", shaders::WaterVertex, shaders::WaterFragment) {
    glGenBuffers(1, &_instanceBuffer);
}

MeshPass::~MeshPass() {
    glDeleteBuffers(1, &_instanceBuffer);
}

// One list of names serves both the mesh and the water programs, though neither need have them
// all. GL ignores uniform calls at location -1, which lets UseProgram set the shared values
// without asking which program it has.
MeshPass::Locations MeshPass::Find(const GlProgram& p) {
    Locations at;
    at.viewProj = p.Location("uViewProj");
    at.model = p.Location("uModel");
    at.normalMatrix = p.Location("uNormalMatrix");
    at.texST = p.Location("uTexST");
    at.tex = p.Location("uTex");
    at.color = p.Location("uColor");
    at.blend = p.Location("uBlend");
    at.alpha = p.Location("uAlpha");
    at.lightDir = p.Location("uLightDir");
    at.lightColor = p.Location("uLightColor");
    at.pointCount = p.Location("uPointCount");
    at.pointPos = p.Location("uPointPos");
    at.pointColor = p.Location("uPointColor");
    at.ambientSky = p.Location("uAmbientSky");
    at.ambientGround = p.Location("uAmbientGround");
    at.cameraPos = p.Location("uCameraPos");
    at.rim = p.Location("uRim");
    at.gloss = p.Location("uGloss");
    at.fogColor = p.Location("uFogColor");
    at.fog = p.Location("uFog");
    at.time = p.Location("uTime");
    at.wave = p.Location("uWave");
    at.deepColor = p.Location("uDeepColor");
    at.skyColor = p.Location("uSkyColor");
    return at;
}

void MeshPass::Reset() {
    _current = 0;
    // -1 matches neither 0 nor 1, so the next SetBlend and SetCulling issue their GL calls
    // whatever they are asked for.
    _blend = _depthWrite = _cull = _mirrored = -1;
    for (auto& row : _meshes) {
        for (Shading& shading : row)
            shading.state = {};
    }
    // Clearing the per-program state as well makes each program send its view and light uniforms
    // again on its next use.
    _water.state = {};
}

// Unlit and additive materials use the unlit row, other kinds the lit one. An additive material
// with a texture, for example, gets _meshes[0][1].
MeshPass::Shading& MeshPass::MeshShading(const Material& material) {
    const ShadingKind kind = material.Kind();
    const bool lit = kind != ShadingKind::Unlit && kind != ShadingKind::Additive;
    return _meshes[lit ? 1 : 0][material.GetTexture() ? 1 : 0];
}

// Makes the program current and sends only what changed since this same program was last used. GL
// keeps uniform values per program, so the record of what was sent lives in each Shading and not
// in the pass.
void MeshPass::UseProgram(Shading& shading, const ViewParams& view, const LightSet& lights) {
    const Locations& at = shading.at;
    ProgramState& state = shading.state;
    if (_current != shading.program.Id()) {
        shading.program.Use();
        _current = shading.program.Id();
    }
    // Views are told apart by serial alone. A view whose contents change under the same serial
    // would keep its old uniforms, so changed values need a new serial.
    if (state.viewSerial != view.serial) {
        glUniformMatrix4fv(at.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        SetVec3(at.cameraPos, view.cameraPosition);
        SetVec3(at.ambientSky, view.ambientSky);
        SetVec3(at.ambientGround, view.ambientGround);
        SetVec3(at.fogColor, view.fogColor);
        glUniform3f(at.fog, view.fogStart, view.fogEnd, view.fog ? 1.0f : 0.0f);
        glUniform1f(at.alpha, view.alpha);
        glUniform1f(at.time, view.time);
        SetVec3(at.skyColor, view.skyColor);
        glUniform1i(at.tex, 0);
        state.viewSerial = view.serial;
        // Lights are compared by address below, and the same address may hold other values by the
        // next view. Forgetting it forces them to be sent again.
        state.lights = nullptr;
    }
    if (state.lights != &lights) {
        SetVec3(at.lightDir, lights.direction);
        SetVec3(at.lightColor, lights.color);
        glUniform1i(at.pointCount, lights.pointCount);
        // The arrays are read from their first element on, pointCount entries long, so the count
        // must not exceed LightSet::MaxPoints.
        if (lights.pointCount > 0) {
            glUniform4fv(at.pointPos, lights.pointCount, glm::value_ptr(lights.pointPositions[0]));
            glUniform3fv(at.pointColor, lights.pointCount, glm::value_ptr(lights.pointColors[0]));
        }
        state.lights = &lights;
    }
}

// Blending and depth writes are remembered separately, so a change in one does not set the other
// again.
void MeshPass::SetBlend(Blend blend, bool depthWrite) {
    const int b = blend == Blend::Opaque ? 0 : 1;
    if (_blend != b) {
        if (b) {
            glEnable(GL_BLEND);
            // Premultiplied colour; the frame's alpha stays as the opaque fill left it (1).
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        } else {
            glDisable(GL_BLEND);
        }
        _blend = b;
    }
    if (_depthWrite != static_cast<int>(depthWrite)) {
        glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
        _depthWrite = depthWrite;
    }
}

// Culling and winding are tracked apart. The winding is kept up to date even while culling is off,
// so it is already right when culling comes back.
void MeshPass::SetCulling(bool cull, bool mirrored) {
    if (_cull != static_cast<int>(cull)) {
        if (cull) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        } else {
            glDisable(GL_CULL_FACE);
        }
        _cull = cull;
    }
    if (_mirrored != static_cast<int>(mirrored)) {
        // Front faces wind clockwise in the engine's left-handed world; a mirrored object flips them.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        _mirrored = mirrored;
    }
}

// Packs 29 floats, 116 bytes, with matrices column by column as glm stores them. DrawBatch and
// SetInstance read this same layout.
MeshPass::Instance MeshPass::InstanceOf(const MeshDraw& item) {
    Instance instance{};
    std::memcpy(instance.model, glm::value_ptr(item.world), sizeof instance.model);
    // The inverse transpose keeps normals at right angles to the surface under uneven scale: a
    // scale of (2, 1, 1) becomes (0.5, 1, 1) for normals. The world matrix must be invertible, so
    // no axis may have zero scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.world)));
    std::memcpy(instance.normal, glm::value_ptr(normalMatrix), sizeof instance.normal);
    const Color c = item.material->MainColor();
    instance.tint[0] = c.r;
    instance.tint[1] = c.g;
    instance.tint[2] = c.b;
    instance.tint[3] = c.a;
    return instance;
}

// Whether meshes of `a` and `b` can be instances of one draw: everything but the main colour
// (which each instance brings) the same.
bool MeshPass::SameShading(const Material& a, const Material& b) {
    if (&a == &b) return true;
    // A batch takes its uniforms from its first mesh's material alone. A new uniform in
    // SetMaterial therefore needs a comparison here, or meshes would be drawn with a neighbour's
    // value.
    return a.Kind() == b.Kind() && a.GetTexture() == b.GetTexture() && a.DoubleSided() == b.DoubleSided() &&
           a.TextureScale() == b.TextureScale() && a.TextureOffset() == b.TextureOffset() &&
           a.RimColor() == b.RimColor() && a.RimStrength() == b.RimStrength() &&
           a.GetFloat("_Glossiness", DefaultGloss) == b.GetFloat("_Glossiness", DefaultGloss);
}

// The uniforms of a mesh material but its colour, and its blending and culling.
void MeshPass::SetMaterial(const Shading& shading, const Material& material, const ViewParams& view,
                           GpuTextureCache& textures) {
    const Locations& at = shading.at;
    const ShadingKind kind = material.Kind();
    // While the whole view fades, opaque materials have to blend too. They still write depth, so
    // nearer surfaces go on hiding what is drawn behind them afterwards.
    const bool fading = view.alpha < 0.999f;
    if (material.IsTransparent()) {
        SetBlend(Blend::Premultiplied, false);
    } else {
        SetBlend(fading ? Blend::Premultiplied : Blend::Opaque, true);
    }
    // The shader's blend mode: 0 opaque, 1 alpha, 2 additive. Fading lifts only 0 to 1, so an
    // additive material stays 2.
    int blend = 0;
    if (kind == ShadingKind::AlphaBlended) blend = 1;
    if (kind == ShadingKind::Additive) blend = 2;
    if (blend == 0 && fading) blend = 1;
    glUniform1i(at.blend, blend);
    const Color rim = material.RimColor();
    const float strength = material.RimStrength();
    glUniform3f(at.rim, rim.r * strength, rim.g * strength, rim.b * strength);
    glUniform1f(at.gloss, material.GetFloat("_Glossiness", DefaultGloss));
    const Vec2 scale = material.TextureScale();
    const Vec2 offset = material.TextureOffset();
    glUniform4f(at.texST, scale.x, scale.y, offset.x, offset.y);
    // Without a texture nothing is bound, since MeshShading then picks a program built without
    // TEXTURED.
    if (material.GetTexture()) textures.Bind(material.GetTexture(), TextureWrap::Repeat);
}

// One instance's pose and tint as constant attributes (no instance buffer bound).
void MeshPass::SetInstance(const Instance& instance) {
    // A matrix takes one attribute per column, so the model fills locations 4 to 7 and the normal
    // matrix 8 to 10.
    for (std::size_t i = 0; i < 4; ++i)
        glVertexAttrib4fv(FirstInstanceAttribute + static_cast<GLuint>(i), instance.model + 4 * i);
    for (std::size_t i = 0; i < 3; ++i)
        glVertexAttrib3fv(FirstInstanceAttribute + 4 + static_cast<GLuint>(i), instance.normal + 3 * i);
    glVertexAttrib4fv(FirstInstanceAttribute + 7, instance.tint);
}

// Looks up the mesh on the GPU, picks a program, sets the state and draws at once, so the caller's
// order is the drawing order. A mesh without a valid handle is skipped and not counted in the
// stats.
void MeshPass::Draw(const MeshDraw& item, const ViewParams& view, const LightSet& lights,
                    GpuMeshCache& meshes, GpuTextureCache& textures, RenderStats& stats) {
    const GpuMeshCache::Handle handle =
        item.skin ? meshes.GetSkinned(*item.skin, *item.mesh) : meshes.Get(*item.mesh);
    if (!handle) return;
    const Material& material = *item.material;
    const bool water = material.Kind() == ShadingKind::Water;
    Shading& shading = water ? _water : MeshShading(material);
    UseProgram(shading, view, lights);
    const glm::mat3 basis(item.world);
    // A negative determinant means the matrix mirrors the mesh, as a scale of (-1, 1, 1) does.
    // Water is drawn from both sides whatever its material says.
    SetCulling(!material.DoubleSided() && !water, glm::determinant(basis) < 0.0f);
    if (water) {
        const Locations& at = shading.at;
        // Unlike other blended meshes, water writes depth, so what is drawn later behind it fails
        // the depth test.
        SetBlend(Blend::Premultiplied, true);
        glUniformMatrix4fv(at.model, 1, GL_FALSE, glm::value_ptr(item.world));
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(basis));
        glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        SetColor(at.color, material.MainColor());
        const WaterSettings wave = WaterSettings::Of(material);
        glUniform3f(at.wave, wave.height, wave.length, wave.speed);
        const Color main = material.MainColor();
        // Without a _DeepColor the deep tone is a darker, bluer main colour: (0.2, 0.5, 0.8) gives
        // (0.09, 0.3, 0.64).
        const Color deep =
            material.GetColor("_DeepColor", Color{main.r * 0.45f, main.g * 0.6f, main.b * 0.8f, 1});
        SetColor(at.deepColor, deep);
    } else {
        SetMaterial(shading, material, view, textures);
        SetInstance(InstanceOf(item));
    }
    // The instance attributes are disabled as arrays in this vertex array, so the draw reads the
    // constants from SetInstance.
    glBindVertexArray(handle.vao);
    glDrawElements(GL_TRIANGLES, handle.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    ++stats.meshes;
    stats.triangles += handle.indexCount / 3;
}

// Batches are gathered in full before anything is drawn. They hold pointers to the caller's draws
// and to the light sets, which must stay in place until DrawBatches returns.
void MeshPass::DrawOpaque(const std::vector<const MeshDraw*>& nearestFirst, const ViewParams& view,
                          const LightRig& lights, GpuMeshCache& meshes, GpuTextureCache& textures,
                          RenderStats& stats) {
    BeginBatches();
    for (const MeshDraw* item : nearestFirst)
        AddToBatch(*item, lights.ForLayer(item->layer), meshes);
    DrawBatches(view, textures, stats);
}

void MeshPass::BeginBatches() {
    // Only the item lists are emptied. The Batch slots stay and keep their vectors' memory for the
    // next frame.
    for (std::size_t i = 0; i < _batchesInUse; ++i)
        _batches[i].items.clear();
    _batchesInUse = 0;
}

void MeshPass::AddToBatch(const MeshDraw& item, const LightSet& lights, GpuMeshCache& meshes) {
    const GpuMeshCache::Handle handle =
        item.skin ? meshes.GetSkinned(*item.skin, *item.mesh) : meshes.Get(*item.mesh);
    if (!handle) return;
    const bool mirrored = glm::determinant(glm::mat3(item.world)) < 0.0f;
    // The search runs from the oldest batch, and new ones go at the end, so batches keep the order
    // of their nearest mesh. Meshes A1, B1, A2 give {A1, A2} and then {B1}. Lights are compared by
    // address: equal values in two places make two batches.
    for (std::size_t i = 0; i < _batchesInUse; ++i) {
        Batch& batch = _batches[i];
        if (batch.vao == handle.vao && batch.indexCount == handle.indexCount && batch.lights == &lights &&
            batch.mirrored == mirrored && SameShading(*batch.first->material, *item.material)) {
            batch.items.push_back(&item);
            return;
        }
    }
    // Slots left from an earlier frame are used first. The reference is taken only after a
    // possible emplace_back, which may move the whole vector.
    if (_batchesInUse == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchesInUse++];
    batch.first = &item;
    batch.lights = &lights;
    batch.vao = handle.vao;
    batch.indexCount = handle.indexCount;
    batch.mirrored = mirrored;
    batch.items.push_back(&item);
}

void MeshPass::DrawBatches(const ViewParams& view, GpuTextureCache& textures, RenderStats& stats) {
    if (_batchesInUse == 0) return;
    // Every instance of the pass in one upload, batch after batch.
    _instances.clear();
    // The upload order must be the drawing order below, because each batch finds its instances
    // only by its running start: sizes 3, 2, 4 start at 0, 3 and 5.
    for (std::size_t i = 0; i < _batchesInUse; ++i) {
        for (const MeshDraw* item : _batches[i].items)
            _instances.push_back(InstanceOf(*item));
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)),
                 _instances.data(), GL_STREAM_DRAW);
    std::size_t first = 0;
    for (std::size_t i = 0; i < _batchesInUse; ++i) {
        DrawBatch(_batches[i], first, view, textures, stats);
        first += _batches[i].items.size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Expects the instance buffer bound to GL_ARRAY_BUFFER, as DrawBatches leaves it, because
// glVertexAttribPointer records the buffer bound at the time of the call.
void MeshPass::DrawBatch(const Batch& batch, std::size_t firstInstance, const ViewParams& view,
                         GpuTextureCache& textures, RenderStats& stats) {
    const Material& material = *batch.first->material;
    Shading& shading = MeshShading(material);
    UseProgram(shading, view, *batch.lights);
    SetCulling(!material.DoubleSided(), batch.mirrored);
    SetMaterial(shading, material, view, textures);

    // The mesh's vertex array reads the batch's instances while it draws them, and forgets
    // them after, so that a draw on its own finds its constant attributes again.
    glBindVertexArray(batch.vao);
    const GLsizei stride = sizeof(Instance);
    // OpenGL ES 3.0 has no base instance for draws, so the attribute pointers are moved instead.
    // For firstInstance 3 the base is 3 * 116 = 348 bytes, and the tint, 100 bytes into an
    // instance, starts at 448.
    const std::size_t base = firstInstance * sizeof(Instance);
    auto at = [&](std::size_t offset) { return GlBufferOffset(base + offset); };
    for (std::size_t i = 0; i < 4; ++i) {
        glVertexAttribPointer(FirstInstanceAttribute + static_cast<GLuint>(i), 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, model) + 16 * i));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        glVertexAttribPointer(FirstInstanceAttribute + 4 + static_cast<GLuint>(i), 3, GL_FLOAT, GL_FALSE,
                              stride, at(offsetof(Instance, normal) + 12 * i));
    }
    glVertexAttribPointer(FirstInstanceAttribute + 7, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, tint)));
    for (GLuint i = 0; i < InstanceAttributes; ++i) {
        glEnableVertexAttribArray(FirstInstanceAttribute + i);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
    }
    const auto count = static_cast<GLsizei>(batch.items.size());
    glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, nullptr, count);
    for (GLuint i = 0; i < InstanceAttributes; ++i)
        glDisableVertexAttribArray(FirstInstanceAttribute + i);
    ++stats.drawCalls;
    stats.meshes += count;
    // Counts each instance: 36 indices drawn 5 times are 12 * 5 = 60 triangles.
    stats.triangles += batch.indexCount / 3 * count;
}

}  // namespace bw
