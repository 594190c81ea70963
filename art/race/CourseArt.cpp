/*
 * Fills an asset library with the materials and meshes of a course. Make names each one with a
 * CourseArt constant and adds it; boxes and planes come from MeshBuilder, while the arrow and the
 * wedge are put together here vertex by vertex. Only the road and water materials are handed back,
 * and the rest are reached through the library by name.
 */
#include "art/race/CourseArt.h"

#include "art/race/CoursePalette.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshParts.h"

namespace art {
namespace {

// A flat chevron pointing along +z, lying just above y = 0 (a road marking).
std::shared_ptr<bw::Mesh> ArrowMesh() {
    bw::MeshParts parts;
    const bw::Vec3 up{0, 1, 0};
    auto vertex = [&](float x, float z) {
        // Texture coordinates map -1..1 to 0..1 on both axes: the tip at z = 1 gets 1, the tail at
        // z = -0.6 gets 0.2.
        return parts.AddVertex({{x, 0.05f, z}, up, {x * 0.5f + 0.5f, z * 0.5f + 0.5f}});
    };
    // Two arms of the chevron.
    const auto a = vertex(-1.0f, -0.6f), b = vertex(0.0f, 0.4f), c = vertex(0.0f, 1.0f),
               d = vertex(-1.0f, 0.0f);
    parts.AddTriangle(a, b, c);
    parts.AddTriangle(a, c, d);
    // The right arm reuses b and c, so the arms share the edge at x = 0 and meet without a gap.
    const auto e = vertex(1.0f, -0.6f), f = vertex(1.0f, 0.0f);
    parts.AddTriangle(e, c, b);
    parts.AddTriangle(e, f, c);
    return parts.Build(CourseArt::Arrow);
}

std::shared_ptr<bw::Mesh> WedgeMesh() {
    bw::MeshParts parts;
    // The second number of a corner is its z; the pair also serves as the texture coordinate on
    // the top and bottom.
    const bw::Vec2 corners[3] = {{0, 0}, {1, 0}, {0, 1}};
    for (const float y : {0.5f, -0.5f}) {
        const bw::Vec3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
        // Top, bottom and sides have vertices of their own, since a shared corner could carry only
        // one normal and the edges would shade as if rounded.
        std::uint32_t v[3];
        for (int i = 0; i < 3; ++i)
            v[i] = parts.AddVertex({{corners[i].x, y, corners[i].y}, normal, corners[i]});
        parts.AddTriangle(v[0], v[1], v[2]);
    }
    // The three sides, each its own flat face.
    for (int i = 0; i < 3; ++i) {
        const bw::Vec2 a = corners[i], b = corners[(i + 1) % 3];
        // A perpendicular of the edge: (0, 0) to (1, 0) gives (0, -1), which already points
        // outward. The test below flips it if the corners are listed the other way round.
        const bw::Vec2 out = glm::normalize(bw::Vec2(b.y - a.y, a.x - b.x));
        bw::Vec3 normal{out.x, 0, out.y};
        // The outward side of the edge: away from the triangle's middle.
        const bw::Vec2 middle{1.0f / 3.0f, 1.0f / 3.0f};
        if (glm::dot(out, 0.5f * (a + b) - middle) < 0) normal = -normal;
        const auto p0 = parts.AddVertex({{a.x, 0.5f, a.y}, normal, {0, 0}});
        const auto p1 = parts.AddVertex({{b.x, 0.5f, b.y}, normal, {1, 0}});
        const auto p2 = parts.AddVertex({{b.x, -0.5f, b.y}, normal, {1, 1}});
        const auto p3 = parts.AddVertex({{a.x, -0.5f, a.y}, normal, {0, 1}});
        parts.AddTriangle(p0, p1, p2);
        parts.AddTriangle(p0, p2, p3);
    }
    return parts.Build(CourseArt::UnitWedge);
}

std::shared_ptr<bw::Material> Add(bw::AssetLibrary& library, std::shared_ptr<bw::Material> material) {
    library.Add(material);
    return material;
}

}  // namespace

CourseArt CourseArt::Make(bw::AssetLibrary& library) {
    // The road and water start in the first scheme, so the list of schemes must not be empty.
    const CourseColours& first = CoursePalette::Schemes().front();
    CourseArt art;
    art.road1 = Add(library, std::make_shared<bw::Material>(Road1, bw::ShadingKind::Lit, first.road1));
    art.road2 = Add(library, std::make_shared<bw::Material>(Road2, bw::ShadingKind::Lit, first.road2));
    art.water = Add(library, std::make_shared<bw::Material>(Water, bw::ShadingKind::Water, first.water));
    art.water->SetColor("_DeepColor", CoursePalette::DeepWater());
    art.water->SetFloat("_WaveHeight", 0.4f);
    auto marker = Add(
        library, std::make_shared<bw::Material>(Marker, bw::ShadingKind::Unlit, bw::Color(1, 1, 1, 0.85f)));
    marker->SetDoubleSided(true);
    auto banner = Add(library, std::make_shared<bw::Material>(FinishBanner, bw::ShadingKind::Lit,
                                                              bw::Color::Hex(0xF9F9F9)));
    banner->SetRim(0.4f, bw::Color::Hex(0xFFE066));
    Add(library, std::make_shared<bw::Material>(FinishPost, bw::ShadingKind::Lit, bw::Color::Hex(0xE63946)));
    auto trophy =
        Add(library, std::make_shared<bw::Material>(Trophy, bw::ShadingKind::Lit, bw::Color::Hex(0xFFC300)));
    trophy->SetRim(0.8f, bw::Color::Hex(0xFFF3B0));

    auto box = bw::MeshBuilder::Box({1, 1, 1});
    box->SetName(UnitBox);
    library.Add(box);
    auto surface = bw::MeshBuilder::PlaneGrid({1, 1}, 8, 8);
    surface->SetName(WaterSurface);
    library.Add(surface);
    library.Add(ArrowMesh());
    library.Add(WedgeMesh());
    return art;
}

}  // namespace art
