#pragma once
// Draws meshes with their materials: lit (soft wrapped diffuse, hemisphere ambient, a gentle
// highlight and rim), unlit, blended (alpha or additive) and animated water. Keeps track of
// the GL state it set, so runs of similar meshes cost few state changes. Opaque meshes come in
// batches: every mesh of a frame that shares its vertices and its material's shading (not its
// colour) is drawn as instances of one draw call, nearest first.

#include <array>
#include <string>
#include <vector>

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
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // One mesh on its own (water, blended meshes, in the order the caller sorted them).
    void Draw(const MeshDraw& item, const ViewParams& view, const LightSet& lights, GpuMeshCache& meshes,
              GpuTextureCache& textures, RenderStats& stats);
    // Opaque meshes, nearest first: the meshes that can share a draw call are drawn together,
    // each batch when its nearest mesh's turn comes, its meshes nearest first.
    void DrawOpaque(const std::vector<const MeshDraw*>& nearestFirst, const ViewParams& view,
                    const LightRig& lights, GpuMeshCache& meshes, GpuTextureCache& textures,
                    RenderStats& stats);
    // Forgets the state it set (another pass changed it).
    void Reset();

  private:
    struct Locations {
        int viewProj = -1;
        int normalMatrix = -1;
        int model = -1;
        int texST = -1;
        int tex = -1;
        int color = -1;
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
    // A program with the places of its uniforms and what was last set in them.
    struct Shading {
        Shading(const char* name, const std::string& vertex, const std::string& fragment);
        GlProgram program;
        Locations at;
        ProgramState state;
    };
    // What one instance brings: its model matrix, normal matrix and tint.
    struct Instance {
        float model[16];
        float normal[9];
        float tint[4];
    };
    // Meshes that one instanced draw can hold: the same vertices and the same shading.
    struct Batch {
        const MeshDraw* first = nullptr;
        const LightSet* lights = nullptr;
        unsigned vao = 0;
        int indexCount = 0;
        bool mirrored = false;
        std::vector<const MeshDraw*> items;
    };
    enum class Blend { Opaque, Premultiplied };

    static Locations Find(const GlProgram& program);
    static Instance InstanceOf(const MeshDraw& item);
    static bool SameShading(const Material& a, const Material& b);
    Shading& MeshShading(const Material& material);
    void UseProgram(Shading& shading, const ViewParams& view, const LightSet& lights);
    void SetBlend(Blend blend, bool depthWrite);
    void SetCulling(bool cull, bool mirrored);
    void SetMaterial(const Shading& shading, const Material& material, const ViewParams& view,
                     GpuTextureCache& textures);
    static void SetInstance(const Instance& instance);
    void BeginBatches();
    void AddToBatch(const MeshDraw& item, const LightSet& lights, GpuMeshCache& meshes);
    void DrawBatches(const ViewParams& view, GpuTextureCache& textures, RenderStats& stats);
    void DrawBatch(const Batch& batch, std::size_t firstInstance, const ViewParams& view,
                   GpuTextureCache& textures, RenderStats& stats);

    // The mesh programs by [lit][textured].
    std::array<std::array<Shading, 2>, 2> _meshes;
    Shading _water;
    unsigned _current = 0;
    int _blend = -1;
    int _depthWrite = -1;
    int _cull = -1;
    int _mirrored = -1;
    unsigned _instanceBuffer = 0;
    std::vector<Batch> _batches;
    std::size_t _batchesInUse = 0;
    std::vector<Instance> _instances;
};

}  // namespace bw
