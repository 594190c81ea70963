// Procedural meshes: closed and outward-facing, consistent arrays, the extents asked for.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshError.h"
#include "tests/platform/render/MeshChecks.h"

namespace {

constexpr float Pi = 3.14159265f;

struct BuilderCase {
    // Also becomes the test's name in the suite, so it must be unique and hold only letters,
    // digits and underscores.
    std::string name;
    // A function rather than a finished mesh, so that building happens inside the test and not
    // while the cases are being registered.
    std::function<std::shared_ptr<bw::Mesh>()> build;
    bw::Vec3 size;  // 0 on an axis: not checked
    float volume;   // expected enclosed volume (0: not checked)
};

class ClosedMeshTest : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(ClosedMeshTest, IsClosedOutwardFacingAndConsistent) {
    const BuilderCase& c = GetParam();
    const auto mesh = c.build();
    // Comes first and stops the test on failure, because the loops below index positions and
    // normals without range checks.
    ASSERT_NO_THROW(mesh->Validate());
    ASSERT_GT(mesh->TriangleCount(), 0u);
    ASSERT_EQ(mesh->Uvs().size(), mesh->VertexCount());

    // Edges welds vertices at the same spot first, so a uv seam with doubled vertices counts as
    // joined and not as an open border.
    const bwtest::EdgeReport edges = bwtest::Edges(mesh->Positions(), mesh->Indices());
    EXPECT_EQ(edges.degenerateTriangles, 0);
    EXPECT_EQ(edges.boundaryEdges, 0) << "a closed mesh has no open edge";
    EXPECT_EQ(edges.badEdges, 0) << "each edge is shared by exactly two triangles, wound opposite ways";

    // The sign says which way the triangles face only when the mesh is closed, which is why the
    // edges are checked before it.
    const float volume = bwtest::SignedVolume(mesh->Positions(), mesh->Indices());
    EXPECT_GT(volume, 0) << "triangles face outwards";
    if (c.volume > 0) {
        // Flat facets enclose slightly less than the smooth solid the formula describes. A
        // 64-sided cylinder loses about 0.2 percent, well within the 5 percent allowed.
        EXPECT_NEAR(volume, c.volume, c.volume * 0.05f);
    }

    const auto& p = mesh->Positions();
    const auto& n = mesh->Normals();
    for (std::size_t i = 0; i < n.size(); ++i) {
        ASSERT_NEAR(glm::length(n[i]), 1.0f, 1e-4f) << "normal " << i;
    }
    const auto& idx = mesh->Indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        // The winding gives the face direction, and it must agree with the sum of the three corner
        // normals. A triangle without area gives a zero cross product and fails as well.
        const bw::Vec3 face = glm::cross(p[idx[t + 1]] - p[idx[t]], p[idx[t + 2]] - p[idx[t]]);
        ASSERT_GT(glm::dot(face, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]), 0) << "triangle " << t / 3;
    }
    for (const bw::Vec2& uv : mesh->Uvs()) {
        ASSERT_TRUE(uv.x >= -1e-5f && uv.x <= 1.00001f && uv.y >= -1e-5f && uv.y <= 1.00001f);
    }

    // The bounds the mesh reports must equal those computed afresh from its points, exactly and
    // without tolerance.
    const bw::Bounds bounds = mesh->GetBounds();
    const bw::Bounds fromPoints = bw::Bounds::Of(mesh->Positions());
    EXPECT_EQ(bounds.min, fromPoints.min);
    EXPECT_EQ(bounds.max, fromPoints.max);
    // A zero in the expected size leaves that axis unchecked.
    for (int axis = 0; axis < 3; ++axis) {
        if (c.size[axis] > 0) {
            EXPECT_NEAR(bounds.Size()[axis], c.size[axis], 1e-3f) << "axis " << axis;
        }
    }
}

// Expected volumes come from the solids' formulas. The capsule's height of 3 includes its caps: a
// cylinder 2 long plus a sphere of radius 0.5, about 1.57 + 0.52 = 2.09. The torus is 2 * (1 +
// 0.25) = 2.5 wide. CoarseSphere has volume 0, so only its sign is checked, as so few facets fall
// far short of a round sphere.
INSTANTIATE_TEST_SUITE_P(
    Builders, ClosedMeshTest,
    ::testing::Values(
        BuilderCase{"Box",
                    [] {
                        return bw::MeshBuilder::Box({2, 3, 4});
                    },
                    {2, 3, 4},
                    24.0f},
        BuilderCase{"Sphere",
                    [] { return bw::MeshBuilder::Sphere(0.5f, 48, 32); },
                    {1, 1, 1},
                    4.0f / 3 * Pi * 0.125f},
        BuilderCase{"CoarseSphere", [] { return bw::MeshBuilder::Sphere(2.0f, 4, 2); }, {4, 4, 4}, 0},
        BuilderCase{"Capsule",
                    [] { return bw::MeshBuilder::Capsule(0.5f, 3.0f, 48, 12); },
                    {1, 3, 1},
                    Pi * 0.25f * 2.0f + 4.0f / 3 * Pi * 0.125f},
        BuilderCase{
            "Cylinder", [] { return bw::MeshBuilder::Cylinder(0.5f, 2.0f, 64); }, {1, 2, 1}, Pi * 0.25f * 2},
        BuilderCase{"Cone",
                    [] { return bw::MeshBuilder::Cone(0.5f, 1.5f, 64); },
                    {1, 1.5f, 1},
                    Pi * 0.25f * 1.5f / 3},
        BuilderCase{"Torus",
                    [] { return bw::MeshBuilder::Torus(1.0f, 0.25f, 64, 32); },
                    {2.5f, 0.5f, 2.5f},
                    2 * Pi* Pi * 1.0f * 0.0625f}),
    [](const auto& test) { return test.param.name; });

// A grid of 4 by 3 cells shares its corners: 5 * 4 = 20 vertices and 12 * 2 = 24 triangles. The
// open edges are the outline only, 2 * (4 + 3) = 14; inner edges are used once in each direction
// and cancel out.
TEST(MeshBuilderTest, PlaneGridHasTheCellsAskedForAndOneOpenBorder) {
    const auto plane = bw::MeshBuilder::PlaneGrid({10, 6}, 4, 3);
    EXPECT_EQ(plane->VertexCount(), 5u * 4u);
    EXPECT_EQ(plane->TriangleCount(), 4u * 3u * 2u);
    const bwtest::EdgeReport edges = bwtest::Edges(plane->Positions(), plane->Indices());
    EXPECT_EQ(edges.boundaryEdges, 2 * (4 + 3));
    EXPECT_EQ(edges.badEdges, 0);
    const auto& p = plane->Positions();
    const auto& idx = plane->Indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        EXPECT_GT(glm::cross(p[idx[t + 1]] - p[idx[t]], p[idx[t + 2]] - p[idx[t]]).y, 0) << "faces up";
    }
    EXPECT_NEAR(plane->GetBounds().Size().x, 10.0f, 1e-5f);
    EXPECT_NEAR(plane->GetBounds().Size().z, 6.0f, 1e-5f);
    EXPECT_EQ(plane->GetBounds().Size().y, 0.0f);
}

// The three refused calls each break one rule: index 3 with only three vertices, one normal for
// three positions, and an index count that is not a multiple of three. The empty uv list is no
// error, as the accepted call below shows.
TEST(MeshTest, BadDataIsRefusedWhereItIsMade) {
    bw::Mesh mesh("Broken");
    EXPECT_THROW(
        mesh.SetData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {}, {0, 1, 3}),
        bw::MeshError);
    EXPECT_THROW(mesh.SetData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}}, {}, {0, 1, 2}), bw::MeshError);
    EXPECT_THROW(
        mesh.SetData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {}, {0, 1}),
        bw::MeshError);

    mesh.SetData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {}, {0, 1, 2});
    EXPECT_THROW(mesh.AddBlendShape({"Short", {{0, 0, 0}}, {}}), bw::MeshError);
    // The returned index is 0, so the shape refused just before left nothing behind in the list.
    EXPECT_EQ(mesh.AddBlendShape({"Ok", {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}}, {}}), 0);
    EXPECT_EQ(mesh.BlendShapes()[0].deltaNormals.size(), 3u) << "missing normal deltas read as zero";
    const auto before = mesh.Version();
    // The version must rise through MutablePositions() alone, as no further call tells the mesh
    // about the write.
    mesh.MutablePositions()[2].y = 2;
    EXPECT_GT(mesh.Version(), before);
}

TEST(MeshTest, RecalculatedNormalsFollowTheWinding) {
    // The normals start as zero, so the result can come only from the triangles. For the first
    // one, (0, 1, 0) x (1, 1, 0) = (0, 0, -1), and the second gives the same direction.
    bw::Mesh mesh("Quad");
    // Clockwise seen from -z: the front faces -z.
    mesh.SetData({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, std::vector<bw::Vec3>(4, bw::Vec3{0, 0, 0}),
                 {}, {0, 1, 2, 0, 2, 3});
    mesh.RecalculateNormals();
    for (const bw::Vec3& n : mesh.Normals()) {
        EXPECT_NEAR(n.z, -1.0f, 1e-6f);
    }
}

}  // namespace
