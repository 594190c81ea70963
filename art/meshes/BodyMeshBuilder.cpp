#include "art/meshes/BodyMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshParts.h"

namespace art {
namespace {

constexpr float Pi = glm::pi<float>();
constexpr float BodyTwoPi = glm::two_pi<float>();
// The body is a little shallower front to back than it is wide.
constexpr float Depth = 0.92f;

// Outline of the body for a 6 unit tall character, (radius, height) from the bottom pole up.
constexpr std::array<bw::Vec2, 13> Outline = {{
    {0.00f, 0.00f},
    {1.05f, 0.08f},
    {1.55f, 0.45f},
    {1.75f, 1.10f},
    {1.72f, 1.80f},
    {1.55f, 2.60f},
    {1.30f, 3.30f},
    {1.18f, 3.75f},
    {1.28f, 4.30f},
    {1.30f, 4.90f},
    {1.12f, 5.45f},
    {0.70f, 5.85f},
    {0.00f, 6.00f},
}};

bw::Vec2 OutlinePoint(int i) {
    // Mirrored phantom points past the poles keep the tangent there horizontal: a round top and bottom.
    const int last = static_cast<int>(Outline.size()) - 1;
    if (i < 0) return {-Outline[1].x, Outline[1].y};
    if (i > last) return {-Outline[last - 1].x, Outline[last - 1].y};
    return Outline[static_cast<std::size_t>(i)];
}

// Catmull-Rom through the outline; t runs 0 (bottom pole) .. 1 (top pole).
bw::Vec2 Profile(float t) {
    const int spans = static_cast<int>(Outline.size()) - 1;
    const float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(spans);
    const int k = std::min(static_cast<int>(f), spans - 1);
    const float s = f - static_cast<float>(k);
    const bw::Vec2 p0 = OutlinePoint(k - 1), p1 = OutlinePoint(k), p2 = OutlinePoint(k + 1),
                   p3 = OutlinePoint(k + 2);
    const float s2 = s * s, s3 = s2 * s;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3);
}

float Bell(float x, float centre, float width) {
    const float d = (x - centre) / width;
    return std::exp(-d * d);
}

// How far the fat shape pushes the surface out along its normal, at height y (of a 6 unit body)
// and at `front`, the cosine of the angle between the surface's direction and +z.
float FatPush(float y, float front) {
    const float frontness = std::pow(std::max(0.0f, front), 1.5f);
    const float belly = 0.75f * Bell(y, 1.7f, 0.9f) * frontness;
    const float angle = std::acos(std::clamp(front, -1.0f, 1.0f));
    const float cheeks = 0.28f * Bell(y, 4.25f, 0.5f) * Bell(angle, glm::radians(65.0f), glm::radians(30.0f));
    const float all = 0.18f * Bell(y, 1.6f, 1.4f);
    // Nothing at the very bottom, so the body keeps standing on the ground.
    const float ground = glm::smoothstep(0.0f, 0.5f, y);
    return (belly + cheeks + all) * ground;
}

struct LatheGrid {
    int columns;
    int rows;
    std::vector<bw::Vec3> positions;
    // Where column i of ring j is kept.
    std::size_t Index(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(columns + 1) +
               static_cast<std::size_t>(i);
    }
    bw::Vec3& At(int i, int j) { return positions[Index(i, j)]; }
    bw::Vec3 At(int i, int j) const { return positions[Index(i, j)]; }
};

// Smooth normals across the uv seam and up to the poles, by differences over the grid.
std::vector<bw::Vec3> GridNormals(const LatheGrid& g) {
    std::vector<bw::Vec3> normals(g.positions.size());
    for (int j = 0; j <= g.rows; ++j) {
        for (int i = 0; i <= g.columns; ++i) {
            bw::Vec3 n;
            if (j == 0) {
                n = {0, -1, 0};
            } else if (j == g.rows) {
                n = {0, 1, 0};
            } else {
                // Column columns is the seam copy of column 0.
                const int left = i == 0 ? g.columns - 1 : i - 1;
                const int right = i == g.columns ? 1 : i + 1;
                const bw::Vec3 around = g.At(right, j) - g.At(left, j);
                const bw::Vec3 along = g.At(i, j + 1) - g.At(i, j - 1);
                n = glm::normalize(glm::cross(around, along));
                const bw::Vec3 p = g.At(i, j);
                if (glm::dot(n, bw::Vec3{p.x, 0, p.z}) < 0) n = -n;
            }
            normals[g.Index(i, j)] = n;
        }
    }
    return normals;
}

// An ellipsoid limb, with the offset the fat shape gives it.
struct Limb {
    bw::Vec3 centre;
    bw::Vec3 radii;
    float tiltDegrees;
    bw::Vec3 fatOffset;
};

}  // namespace

std::shared_ptr<bw::Mesh> BodyMeshBuilder::Build(const Options& options) {
    const int columns = std::max(8, options.segments);
    const int rows = std::max(8, options.rings);
    const float scale = options.height / 6.0f;

    LatheGrid base{columns, rows, {}};
    LatheGrid fat{columns, rows, {}};
    base.positions.resize(static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1));
    fat.positions = base.positions;
    std::vector<bw::Vec2> uvs(base.positions.size());
    for (int j = 0; j <= rows; ++j) {
        const bw::Vec2 rp = Profile(static_cast<float>(j) / static_cast<float>(rows));
        for (int i = 0; i <= columns; ++i) {
            const float theta = BodyTwoPi * static_cast<float>(i) / static_cast<float>(columns);
            base.At(i, j) = bw::Vec3{rp.x * std::cos(theta), rp.y, Depth * rp.x * std::sin(theta)};
            uvs[base.Index(i, j)] = {static_cast<float>(i) / static_cast<float>(columns), 1.0f - rp.y / 6.0f};
        }
    }
    const std::vector<bw::Vec3> baseNormals = GridNormals(base);
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            const bw::Vec3 p = base.At(i, j);
            const bw::Vec3 n = baseNormals[base.Index(i, j)];
            const float horizontal = std::sqrt(p.x * p.x + p.z * p.z);
            const float front = horizontal > 1e-5f ? p.z / horizontal : 0.0f;
            fat.At(i, j) = p + n * FatPush(p.y, front);
        }
    }
    const std::vector<bw::Vec3> fatNormals = GridNormals(fat);

    bw::MeshParts parts;
    parts.AddGrid(columns, rows, [&](int i, int j) {
        const std::size_t k = base.Index(i, j);
        return bw::MeshParts::Vertex{base.positions[k], baseNormals[k], uvs[k]};
    });
    std::vector<bw::Vec3> deltaPositions, deltaNormals;
    for (std::size_t k = 0; k < base.positions.size(); ++k) {
        deltaPositions.push_back(fat.positions[k] - base.positions[k]);
        deltaNormals.push_back(fatNormals[k] - baseNormals[k]);
    }

    std::vector<Limb> limbs;
    if (options.arms) {
        limbs.push_back({{1.62f, 2.45f, 0.15f}, {0.34f, 0.78f, 0.34f}, 28.0f, {0.28f, 0, 0.05f}});
        limbs.push_back({{-1.62f, 2.45f, 0.15f}, {0.34f, 0.78f, 0.34f}, -28.0f, {-0.28f, 0, 0.05f}});
    }
    if (options.feet) {
        limbs.push_back({{0.65f, 0.28f, 0.6f}, {0.5f, 0.28f, 0.72f}, 0.0f, {0.12f, 0, 0.12f}});
        limbs.push_back({{-0.65f, 0.28f, 0.6f}, {0.5f, 0.28f, 0.72f}, 0.0f, {-0.12f, 0, 0.12f}});
    }
    for (const Limb& limb : limbs) {
        bw::MeshParts ball;
        const int limbColumns = std::max(8, columns / 2);
        const int limbRows = std::max(6, rows / 4);
        ball.AddGrid(limbColumns, limbRows, [&](int i, int j) {
            const float u = static_cast<float>(i) / static_cast<float>(limbColumns);
            const float v = static_cast<float>(j) / static_cast<float>(limbRows);
            const bw::Vec3 n{std::sin(v * Pi) * std::cos(u * BodyTwoPi), std::cos(v * Pi),
                             std::sin(v * Pi) * std::sin(u * BodyTwoPi)};
            return bw::MeshParts::Vertex{n, n, {u, v}};
        });
        bw::Mat4 transform = glm::translate(bw::Mat4(1.0f), limb.centre);
        // The arms lean out from the body: a turn about the forward axis.
        transform = glm::rotate(transform, glm::radians(limb.tiltDegrees), bw::Vec3{0, 0, 1});
        transform = glm::scale(transform, limb.radii);
        parts.Append(ball, transform);
        for (std::size_t k = 0; k < ball.VertexCount(); ++k) {
            deltaPositions.push_back(limb.fatOffset);
            deltaNormals.push_back({0, 0, 0});
        }
    }

    if (scale != 1.0f) {
        for (auto& v : parts.MutableVertices())
            v.position *= scale;
        for (bw::Vec3& d : deltaPositions)
            d *= scale;
    }
    auto mesh = parts.Build("Body");
    mesh->AddBlendShape({FatShapeName, std::move(deltaPositions), std::move(deltaNormals)});
    return mesh;
}

}  // namespace art
