#include "platform/render/gl/MeshPass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/GpuMeshCache.h"
#include "platform/render/gl/GpuTextureCache.h"
#include "platform/render/gl/ShaderSources.h"
#include "platform/render/gl/WaterSettings.h"

namespace bw {
namespace {

constexpr float DefaultGloss = 0.2f;

void SetColor(int at, Color c) {
    glUniform4f(at, c.r, c.g, c.b, c.a);
}
void SetVec3(int at, Vec3 v) {
    glUniform3f(at, v.x, v.y, v.z);
}

}  // namespace

MeshPass::MeshPass()
    : _mesh("mesh", shaders::MeshVertex, shaders::MeshFragment),
      _water("water", shaders::WaterVertex, shaders::WaterFragment),
      _meshAt(Find(_mesh)),
      _waterAt(Find(_water)) {}

MeshPass::Locations MeshPass::Find(const GlProgram& p) {
    Locations at;
    at.model = p.Location("uModel");
    at.viewProj = p.Location("uViewProj");
    at.normalMatrix = p.Location("uNormalMatrix");
    at.texST = p.Location("uTexST");
    at.tex = p.Location("uTex");
    at.color = p.Location("uColor");
    at.unlit = p.Location("uUnlit");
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
    _blend = _depthWrite = _cull = _mirrored = -1;
    _meshState = {};
    _waterState = {};
}

void MeshPass::UseProgram(const GlProgram& program, const Locations& at, ProgramState& state,
                          const ViewParams& view, const LightSet& lights) {
    if (_current != program.Id()) {
        program.Use();
        _current = program.Id();
    }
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
        state.lights = nullptr;
    }
    if (state.lights != &lights) {
        SetVec3(at.lightDir, lights.direction);
        SetVec3(at.lightColor, lights.color);
        glUniform1i(at.pointCount, lights.pointCount);
        if (lights.pointCount > 0) {
            glUniform4fv(at.pointPos, lights.pointCount, glm::value_ptr(lights.pointPositions[0]));
            glUniform3fv(at.pointColor, lights.pointCount, glm::value_ptr(lights.pointColors[0]));
        }
        state.lights = &lights;
    }
}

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

void MeshPass::Draw(const MeshDraw& item, const ViewParams& view, const LightSet& lights,
                    GpuMeshCache& meshes, GpuTextureCache& textures, RenderStats& stats) {
    const GpuMeshCache::Handle handle =
        item.skin ? meshes.GetSkinned(*item.skin, *item.mesh) : meshes.Get(*item.mesh);
    if (!handle) return;
    const Material& material = *item.material;
    const ShadingKind kind = material.Kind();
    const bool water = kind == ShadingKind::Water;
    const GlProgram& program = water ? _water : _mesh;
    const Locations& at = water ? _waterAt : _meshAt;
    UseProgram(program, at, water ? _waterState : _meshState, view, lights);

    const bool fading = view.alpha < 0.999f;
    if (water) {
        SetBlend(Blend::Premultiplied, true);
    } else if (material.IsTransparent()) {
        SetBlend(Blend::Premultiplied, false);
    } else {
        SetBlend(fading ? Blend::Premultiplied : Blend::Opaque, true);
    }
    const glm::mat3 basis(item.world);
    SetCulling(!material.DoubleSided() && !water, glm::determinant(basis) < 0.0f);

    glUniformMatrix4fv(at.model, 1, GL_FALSE, glm::value_ptr(item.world));
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(basis));
    glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    SetColor(at.color, material.MainColor());
    if (water) {
        const WaterSettings wave = WaterSettings::Of(material);
        glUniform3f(at.wave, wave.height, wave.length, wave.speed);
        const Color main = material.MainColor();
        const Color deep =
            material.GetColor("_DeepColor", Color{main.r * 0.45f, main.g * 0.6f, main.b * 0.8f, 1});
        SetColor(at.deepColor, deep);
    } else {
        int blend = 0;
        if (kind == ShadingKind::AlphaBlended) blend = 1;
        if (kind == ShadingKind::Additive) blend = 2;
        if (blend == 0 && fading) blend = 1;
        glUniform1i(at.blend, blend);
        glUniform1i(at.unlit, kind == ShadingKind::Unlit || kind == ShadingKind::Additive ? 1 : 0);
        const Color rim = material.RimColor();
        const float strength = material.RimStrength();
        glUniform3f(at.rim, rim.r * strength, rim.g * strength, rim.b * strength);
        glUniform1f(at.gloss, material.GetFloat("_Glossiness", DefaultGloss));
        const Vec2 scale = material.TextureScale();
        const Vec2 offset = material.TextureOffset();
        glUniform4f(at.texST, scale.x, scale.y, offset.x, offset.y);
        textures.Bind(material.GetTexture(), TextureWrap::Repeat);
    }
    glBindVertexArray(handle.vao);
    glDrawElements(GL_TRIANGLES, handle.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    ++stats.meshes;
    stats.triangles += handle.indexCount / 3;
}

}  // namespace bw
