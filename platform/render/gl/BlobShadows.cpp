/*
 * Turns the casters and meshes of a collected scene into a list of ground discs. For each caster
 * it scans the meshes for the highest top under the caster's centre, then derives the disc's
 * place, radius and strength from the gap between feet and ground. A caster with no ground below,
 * or too high above it, gets no disc.
 */
#include "platform/render/gl/BlobShadows.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/gl/WaterSettings.h"

namespace bw {

void BlobShadows::Find(const SceneContents& contents, std::vector<BlobShadow>& out) {
    out.clear();
    for (const ShadowCaster& caster : contents.casters) {
        if (!caster.hasBounds) continue;
        const Vec3 size = caster.bounds.Size();
        const Vec3 center = caster.bounds.Center();
        const float feet = caster.bounds.min.y;
        // A little tolerance: feet sink into the ground a bit while running.
        const float reach = feet + std::max(0.25f, size.y * 0.1f);
        // Lower than real ground, so the first surface accepted replaces it; if it is still there
        // after the loop, nothing was found.
        float ground = -1e30f;
        float lift = 0.0f;
        for (const MeshDraw& mesh : contents.meshes) {
            if (mesh.caster || mesh.material->IsTransparent()) continue;
            const Bounds& b = mesh.bounds;
            if (center.x < b.min.x || center.x > b.max.x || center.z < b.min.z || center.z > b.max.z)
                continue;
            // Tops above the feet, such as a roof overhead, do not count.
            if (b.max.y > reach || b.max.y <= ground) continue;
            ground = b.max.y;
            // On water the disc lies on the crests, not under them.
            lift =
                mesh.material->Kind() == ShadingKind::Water ? WaterSettings::Of(*mesh.material).height : 0.0f;
        }
        if (ground < -1e29f) continue;
        const float footprint = 0.5f * std::max(size.x, size.z);
        const float height = std::max(0.0f, feet - ground);
        // With a footprint of 0.5 and feet 1 above the ground: 0.5 * (1 - 1 / 4) = 0.375.
        const float strength =
            Darkness * std::clamp(1.0f - height / std::max(footprint * 8.0f, 1e-3f), 0.0f, 1.0f);
        if (strength < 0.02f) continue;
        BlobShadow shadow;
        // The small extra height keeps the disc from fighting the ground for depth.
        shadow.center = {center.x, ground + lift + 0.04f, center.z};
        shadow.radius = footprint * (1.15f + height * 0.02f);
        shadow.strength = strength;
        shadow.layer = caster.layer;
        out.push_back(shadow);
    }
}

}  // namespace bw
