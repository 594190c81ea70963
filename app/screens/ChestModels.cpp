/*
 * Builds a chest from box meshes in a small object tree, with materials made afresh for each
 * chest. Positions are local to the parent part, so turning the root, the body or the lid carries
 * everything beneath it. Most heights are given relative to Drop, which moves box, lid and glow
 * together.
 */
#include "app/screens/ChestModels.h"

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiShapes.h"

namespace app::screens {

namespace {

// The box hangs this far below the body's origin.
constexpr float Drop = 0.95f;

// Each call makes a new material, so recolouring one chest leaves the others as they are.
std::shared_ptr<bw::Material> Paint(const std::string& name, bw::Color color) {
    return std::make_shared<bw::Material>(name, bw::ShadingKind::Lit, color);
}

bw::SceneObject& Part(bw::SceneObject& parent, const std::string& name, bw::Vec3 position, bw::Vec3 size,
                      const std::shared_ptr<bw::Material>& material) {
    bw::SceneObject& part = parent.CreateChild(name);
    part.Node().SetLocalPosition(position);
    auto& renderer = part.AddComponent<bw::MeshRenderer>();
    renderer.mesh = bw::MeshBuilder::Box(size);
    renderer.materials = {material};
    return part;
}

}  // namespace

bw::SceneObject& ChestModels::Build(bw::SceneObject& parent, const std::string& name, bw::Color wood) {
    const auto woodPaint = Paint("ChestWood", wood);
    // Each colour channel is cut to 70 percent, so 0.5 becomes 0.35, and alpha is fixed at 1
    // whatever the wood's alpha is.
    const auto darkPaint = Paint("ChestWoodDark", {wood.r * 0.7f, wood.g * 0.7f, wood.b * 0.7f, 1});
    const auto goldPaint = Paint("ChestGold", bw::Color::Hex(0xFFC233));

    bw::SceneObject& root = parent.CreateChild(name);
    root.Node().SetLocalEulerAngles({18, -28, 0});

    bw::SceneObject& body = root.CreateChild("Body");
    Part(body, "Base", {0, -Drop - 0.3f, 0}, {1.3f, 0.7f, 0.9f}, woodPaint);
    Part(body, "Rim", {0, -Drop + 0.06f, 0}, {1.34f, 0.08f, 0.94f}, darkPaint);
    // The bands are 0.04 taller and deeper than the base, so they stand out 0.02 on each side and
    // their faces do not coincide with the wood's.
    Part(body, "BandLeft", {-0.42f, -Drop - 0.3f, 0}, {0.12f, 0.74f, 0.94f}, goldPaint);
    Part(body, "BandRight", {0.42f, -Drop - 0.3f, 0}, {0.12f, 0.74f, 0.94f}, goldPaint);

    // The lid turns about its back edge (its own origin).
    bw::SceneObject& lid = body.CreateChild("Lid");
    // The rim's top is at -0.95 + 0.06 + 0.04 = -0.85, the same height as this hinge, so the
    // closed lid rests on the rim. The lid's parts are shifted by -0.46 in z to bring them back
    // over the box.
    lid.Node().SetLocalPosition({0, -Drop + 0.1f, 0.46f});
    Part(lid, "Top", {0, 0.18f, -0.46f}, {1.34f, 0.36f, 0.94f}, woodPaint);
    Part(lid, "LidBandLeft", {-0.42f, 0.18f, -0.46f}, {0.12f, 0.4f, 0.98f}, goldPaint);
    Part(lid, "LidBandRight", {0.42f, 0.18f, -0.46f}, {0.12f, 0.4f, 0.98f}, goldPaint);

    // A child of the body, not of the lid, so it stays in place when the lid opens.
    Part(body, "Lock", {0, -Drop - 0.05f, -0.5f}, {0.24f, 0.3f, 0.1f}, goldPaint);

    // Hangs from the root beside the body, so movement of the body does not carry it along.
    bw::SceneObject& glow = root.CreateChild("Glow");
    glow.Node().SetLocalPosition({0, -Drop + 0.2f, 0.3f});
    auto& light = glow.AddComponent<bw::SpriteRenderer>();
    light.SetSprite(bw::UiShapes::Get(bw::UiShape::Glow));
    light.size = {2.6f, 2.6f};
    light.color = bw::Color::Hex(0xFFE28A);
    // White adds no tint of its own and leaves the glow's colour to the sprite.
    light.material =
        std::make_shared<bw::Material>("ChestGlow", bw::ShadingKind::Additive, bw::Color::White());
    glow.SetActive(false);
    return root;
}

}  // namespace app::screens
