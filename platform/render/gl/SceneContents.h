#pragma once
// What a frame draws, as the scene collector gathers it: meshes with their world pose and
// bounds, sprites, texts inside models, particle effects, lights and the objects that cast a
// blob shadow.

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/Light.h"

namespace bw {

class Material;
class Mesh;
class MeshRenderer;
class ParticleEffect;
class SkinnedMesh;
class SpriteRenderer;
class Text;

struct MeshDraw {
    const MeshRenderer* renderer = nullptr;
    // Set for skinned meshes, whose deformed vertices are drawn.
    const SkinnedMesh* skin = nullptr;
    const std::shared_ptr<Mesh>* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 world{1.0f};
    Bounds bounds;
    int layer = 0;
    // Part of an object that casts a blob shadow (so it is no ground for shadows).
    bool caster = false;
};

struct SpriteDraw {
    const SpriteRenderer* sprite = nullptr;
    Mat4 world{1.0f};
    int layer = 0;
};

// A UI text inside a model (a label on a prize): drawn in its own plane, with the model.
struct TextDraw {
    Text* text = nullptr;
    // From the text's own space (canvas units, origin at its pivot) to the world.
    Mat4 world{1.0f};
    int layer = 0;
    // Glyph pixels per canvas unit of the text, for glyphs as sharp as they are drawn.
    float pixelScale = 1.0f;
};

struct ParticleDraw {
    const ParticleEffect* effect = nullptr;
    Vec3 position{0, 0, 0};
    int layer = 0;
    // Where particles are moved to and how they are scaled (a model shown in a UI element).
    Mat4 transform{1.0f};
    float sizeScale = 1.0f;
};

struct LightInfo {
    LightKind kind = LightKind::Directional;
    Vec3 direction{0, -1, 0};
    Vec3 position{0, 0, 0};
    // Colour times intensity.
    Vec3 color{1, 1, 1};
    float intensity = 1.0f;
    float range = 10.0f;
    unsigned cullingMask = ~0u;
};

struct ShadowCaster {
    Bounds bounds;
    int layer = 0;
    bool hasBounds = false;
};

struct SceneContents {
    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;
    std::vector<TextDraw> texts;
    std::vector<ParticleDraw> particles;
    std::vector<LightInfo> lights;
    std::vector<ShadowCaster> casters;
    void Clear();
};

}  // namespace bw
