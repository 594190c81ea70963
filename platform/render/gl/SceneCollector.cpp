/*
 * Walks a tree of scene objects depth first and sorts what the active ones carry into the flat
 * lists of a SceneContents, which is emptied first. The two public entries differ in where the
 * walk starts, in whether shadow casters are made and in whether lights are kept. State passes
 * down the tree in a Walk copied for each child, so a canvas or caster found on one branch does
 * not leak to its siblings. The lists hold plain pointers to components, meshes and materials, so
 * these must outlive the use of the result.
 */
#include "platform/render/gl/SceneCollector.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace bw {

// Built on the first call and kept until the program ends, so a draw can hold its address without
// owning it.
const Material& SceneCollector::DefaultMaterial() {
    static const Material material("Default", ShadingKind::Lit, Color::White());
    return material;
}

void SceneCollector::Collect(const Scene& scene, SceneContents& out) const {
    out.Clear();
    const RenderSettings* settings = scene.FindSystem<RenderSettings>();
    const unsigned shadowLayers = settings ? settings->shadowLayers : 0u;
    for (const auto& root : scene.Roots())
        Visit(*root, out, {shadowLayers, -1, false});
}

// The walk starts outside a canvas even when the root hangs below one, because parents are not
// looked at. Otherwise the model's meshes would be skipped as UI.
void SceneCollector::CollectModel(SceneObject& root, SceneContents& out) const {
    out.Clear();
    // A model on a screen stands on no ground: it casts nothing.
    Visit(root, out, {0u, -1, false});
    // The scene's lights are gathered by Collect; a model keeps only its drawable parts.
    out.lights.clear();
}

void SceneCollector::AddLight(const SceneObject& object, const Light& light, SceneContents& out) {
    LightInfo info;
    info.kind = light.kind;
    info.direction = light.Direction();
    info.position = object.Node().Position();
    info.color = Vec3{light.color.r, light.color.g, light.color.b} * light.intensity;
    info.intensity = light.intensity;
    info.range = light.range;
    info.cullingMask = light.cullingMask;
    out.lights.push_back(info);
}

// An inactive object ends the walk for its whole subtree.
void SceneCollector::Visit(SceneObject& object, SceneContents& out, Walk walk) const {
    if (!object.ActiveInHierarchy()) return;
    if (!walk.inCanvas && object.GetComponent<Canvas>()) walk.inCanvas = true;
    if (walk.inCanvas) {
        for (Light* light : object.GetComponents<Light>()) {
            if (light->IsActiveAndEnabled()) AddLight(object, *light, out);
        }
        SceneNode& node = object.Node();
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            Visit(node.Child(i).Owner(), out, walk);
        return;
    }
    const int layer = object.Layer();
    // The topmost object of a shadow layer casts one shadow for all its parts.
    int& caster = walk.caster;
    // With shadowLayers 4 (binary 100), layer 2 gives (4 >> 2) & 1 = 1 and casts, while layer 3
    // gives 0. Once a caster is set, descendants join it whatever their own layer.
    if (caster < 0 && ((walk.shadowLayers >> layer) & 1u)) {
        // An index rather than a pointer, since the vector may move its elements as it grows. The
        // entry stays without bounds if no opaque mesh follows.
        caster = static_cast<int>(out.casters.size());
        out.casters.push_back({Bounds{}, layer, false});
    }
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
            if (!renderer->mesh) continue;
            MeshDraw draw;
            draw.renderer = renderer;
            draw.skin = dynamic_cast<SkinnedMesh*>(renderer);
            draw.mesh = &renderer->mesh;
            const std::shared_ptr<Material> material = renderer->SharedMaterial();
            draw.material = material ? material.get() : &DefaultMaterial();
            draw.world = object.Node().LocalToWorld();
            draw.layer = layer;
            if (draw.skin) {
                // The fat swells the body past the mesh's own bounds.
                draw.bounds = Bounds::Of(draw.skin->RenderPositions()).Transformed(draw.world);
            } else {
                draw.bounds = renderer->mesh->GetBounds().Transformed(draw.world);
            }
            // Transparent meshes neither widen the shadow nor count as part of its caster.
            if (caster >= 0 && !draw.material->IsTransparent()) {
                ShadowCaster& shadow = out.casters[static_cast<std::size_t>(caster)];
                if (shadow.hasBounds) {
                    shadow.bounds.Encapsulate(draw.bounds);
                } else {
                    // The first mesh replaces the placeholder bounds; merging with them could
                    // stretch the shadow towards a place where nothing stands.
                    shadow.bounds = draw.bounds;
                    shadow.hasBounds = true;
                }
                draw.caster = true;
            }
            out.meshes.push_back(draw);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
            out.sprites.push_back({sprite, object.Node().LocalToWorld(), layer});
        } else if (auto* text = dynamic_cast<Text*>(c)) {
            // Outside a canvas only inside a model (a label on a prize): drawn with the model.
            if (!text->text.empty()) out.texts.push_back({text, object.Node().LocalToWorld(), layer, 1.0f});
        } else if (auto* effect = dynamic_cast<ParticleEffect*>(c)) {
            if (effect->ParticleCount() > 0)
                out.particles.push_back({effect, object.Node().Position(), layer});
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            AddLight(object, *light, out);
        }
    }
    SceneNode& node = object.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Visit(node.Child(i).Owner(), out, walk);
    }
}

}  // namespace bw
