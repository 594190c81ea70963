#pragma once
// Draws meshes with their materials: lit (soft wrapped diffuse, hemisphere ambient, a gentle
// highlight and rim), unlit, blended (alpha or additive) and animated water. Keeps track of
// the GL state it set, so runs of similar meshes cost few state changes.

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/LightRig.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/render/gl/SceneCollector.h"
#include "platform/render/gl/ViewParams.h"

namespace bw {

class GpuMeshCache;
class GpuTextureCache;

class MeshPass {
  public:
    MeshPass();

    void Draw(const MeshDraw& item, const ViewParams& view, const LightSet& lights, GpuMeshCache& meshes,
              GpuTextureCache& textures, RenderStats& stats);
    // Forgets the state it set (another pass changed it).
    void Reset();

  private:
    struct Locations {
        int model = -1;
        int viewProj = -1;
        int normalMatrix = -1;
        int texST = -1;
        int tex = -1;
        int color = -1;
        int unlit = -1;
        int blend = -1;
        int alpha = -1;
        int lightDir = -1;
        int lightColor = -1;
        int pointCount = -1;
        int pointPos = -1;
        int pointColor = -1;
        int ambientSky = -1;
        int ambientGround = -1;
        int cameraPos = -1;
        int rim = -1;
        int gloss = -1;
        int fogColor = -1;
        int fog = -1;
        int time = -1;
        int wave = -1;
        int deepColor = -1;
        int skyColor = -1;
    };
    struct ProgramState {
        unsigned viewSerial = ~0u;
        const LightSet* lights = nullptr;
    };
    enum class Blend { Opaque, Premultiplied };

    static Locations Find(const GlProgram& program);
    void UseProgram(const GlProgram& program, const Locations& at, ProgramState& state,
                    const ViewParams& view, const LightSet& lights);
    void SetBlend(Blend blend, bool depthWrite);
    void SetCulling(bool cull, bool mirrored);

    GlProgram _mesh;
    GlProgram _water;
    Locations _meshAt;
    Locations _waterAt;
    ProgramState _meshState;
    ProgramState _waterState;
    unsigned _current = 0;
    int _blend = -1;
    int _depthWrite = -1;
    int _cull = -1;
    int _mirrored = -1;
};

}  // namespace bw
