/*
 * Computes primitive meshes from formulas. Each builder turns its arguments into a rule that gives
 * the position, normal and uv for a grid column and row. MeshParts calls that rule over the whole
 * grid, adds flat discs where a shape has caps, and Build makes the named mesh. The builders share
 * no state, so they can be called in any order. Those with subdivision counts raise them to a
 * usable minimum first, which also keeps the grid fractions from dividing by zero.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/render/MeshParts.h"

namespace bw {
namespace {

constexpr float MeshPi = glm::pi<float>();
constexpr float MeshTwoPi = glm::two_pi<float>();

// Reaches exactly 1 at i == n, so a closed ring ends in a second column on the seam with u = 1
// instead of sharing the u = 0 vertices. Without it the last cell would run the texture backwards.
float Fraction(int i, int n) {
    return static_cast<float>(i) / static_cast<float>(n);
}

// Point and normal on a sphere at column angle `theta` around y and angle `phi` from +y.
MeshParts::Vertex SpherePoint(float radius, float theta, float phi, Vec2 uv, Vec3 offset = {0, 0, 0}) {
    // Already unit length, so it serves as the normal as it is. The offset moves only the
    // position, which lets the capsule shift its caps without bending their normals.
    const Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
    return {offset + radius * n, n, uv};
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(Vec3 size) {
    MeshParts parts;
    const Vec3 h = size * 0.5f;
    // Each face: its normal and two axes spanning it.
    const Vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : faces) {
        const Vec3 n = face[0], u = face[1], v = face[2];
        parts.AddGrid(1, 1, [&](int i, int j) {
            const float su = i ? 1.0f : -1.0f;
            const float sv = j ? 1.0f : -1.0f;
            // The product is per component, so one sign pattern fits all sizes: for size (2, 4,
            // 6), the +x face at i = 1, j = 0 gives (1, -1, 1) * (1, 2, 3) = (1, -2, 3).
            return MeshParts::Vertex{
                (n + su * u + sv * v) * h, n, {static_cast<float>(i), 1.0f - static_cast<float>(j)}};
        });
    }
    return parts.Build("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    MeshParts parts;
    parts.AddGrid(segments, rings, [&](int i, int j) {
        const float u = Fraction(i, segments), v = Fraction(j, rings);
        return SpherePoint(radius, u * MeshTwoPi, v * MeshPi, {u, v});
    });
    return parts.Build("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(3, segments);
    capRings = std::max(1, capRings);
    // Keeps halfCylinder from going negative, which would push the caps through each other. At
    // exactly 2 * radius the shape is a sphere and the band between the equators has no area.
    height = std::max(height, 2 * radius);
    const float halfCylinder = height * 0.5f - radius;
    MeshParts parts;
    // Rows 0..capRings: the top cap down to its equator; capRings + 1 .. 2 capRings + 1: the
    // bottom cap from its equator, so the band between the two equators is the cylinder.
    const int rows = 2 * capRings + 1;
    parts.AddGrid(segments, rows, [&](int i, int j) {
        const float u = Fraction(i, segments);
        const bool top = j <= capRings;
        const float phi = top ? Fraction(j, capRings) * MeshPi * 0.5f
                              : MeshPi * 0.5f + Fraction(j - capRings - 1, capRings) * MeshPi * 0.5f;
        MeshParts::Vertex vertex =
            SpherePoint(radius, u * MeshTwoPi, phi, {u, 0}, {0, top ? halfCylinder : -halfCylinder, 0});
        // Taken from the height, not the row, so the texture is spread evenly along y. With radius
        // 0.5 and height 2, the top pole (y = 1) gets 0, the upper equator (y = 0.5) gets 0.25 and
        // the bottom pole gets 1.
        vertex.uv.y = 0.5f - vertex.position.y / height;
        return vertex;
    });
    return parts.Build("Capsule");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    MeshParts parts;
    parts.AddGrid(segments, 1, [&](int i, int j) {
        const float u = Fraction(i, segments);
        const Vec3 n{std::cos(u * MeshTwoPi), 0, std::sin(u * MeshTwoPi)};
        return MeshParts::Vertex{radius * n + Vec3{0, j ? -h : h, 0}, n, {u, static_cast<float>(j)}};
    });
    // The discs bring their own rim vertices with vertical normals, so the edge to the side stays
    // sharp.
    parts.AddDisc({0, h, 0}, radius, segments, {0, 1, 0});
    parts.AddDisc({0, -h, 0}, radius, segments, {0, -1, 0});
    return parts.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments) {
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    MeshParts parts;
    parts.AddGrid(segments, 1, [&](int i, int j) {
        const float u = Fraction(i, segments);
        const float c = std::cos(u * MeshTwoPi), s = std::sin(u * MeshTwoPi);
        // The side's normal leans up by the slope of the cone.
        const Vec3 n = glm::normalize(Vec3{height * c, radius, height * s});
        // Row 0 repeats the apex once per column because each copy needs its own normal and u. For
        // radius 3 and height 4 the normal at c = 1 is (0.8, 0.6, 0), perpendicular to the slope
        // (3, -4, 0).
        const Vec3 p = j ? Vec3{radius * c, -h, radius * s} : Vec3{0, h, 0};
        return MeshParts::Vertex{p, n, {u, static_cast<float>(j)}};
    });
    parts.AddDisc({0, -h, 0}, radius, segments, {0, -1, 0});
    return parts.Build("Cone");
}

std::shared_ptr<Mesh> MeshBuilder::Torus(float majorRadius, float minorRadius, int segments, int sides) {
    segments = std::max(3, segments);
    sides = std::max(3, sides);
    MeshParts parts;
    parts.AddGrid(segments, sides, [&](int i, int j) {
        const float u = Fraction(i, segments), v = Fraction(j, sides);
        const float theta = u * MeshTwoPi, phi = v * MeshTwoPi;
        const Vec3 centre{majorRadius * std::cos(theta), 0, majorRadius * std::sin(theta)};
        // Points from the tube's centre circle outwards: phi = 0 is the outer rim, at majorRadius
        // + minorRadius from the axis, and phi = pi the inner one.
        const Vec3 n{std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
        return MeshParts::Vertex{centre + minorRadius * n, n, {u, v}};
    });
    return parts.Build("Torus");
}

std::shared_ptr<Mesh> MeshBuilder::PlaneGrid(Vec2 size, int subdivisionsX, int subdivisionsZ) {
    subdivisionsX = std::max(1, subdivisionsX);
    subdivisionsZ = std::max(1, subdivisionsZ);
    MeshParts parts;
    parts.AddGrid(subdivisionsX, subdivisionsZ, [&](int i, int j) {
        const float u = Fraction(i, subdivisionsX), v = Fraction(j, subdivisionsZ);
        // size.y is the extent along z. The flipped v puts the texture's top row at the +z edge.
        return MeshParts::Vertex{{(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, 1.0f - v}};
    });
    return parts.Build("PlaneGrid");
}

}  // namespace bw
