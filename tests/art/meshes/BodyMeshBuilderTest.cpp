// The characters' body: a closed, outward-facing mesh standing on the ground, and its fat
// shape.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "art/meshes/BodyMeshBuilder.h"
#include "tests/platform/render/MeshChecks.h"

namespace {

// Builds the body mesh anew in each test and checks it by measurement: topology through the shared
// edge and volume helpers, size through its bounds, and the fat shape by adding its offsets to the
// positions by hand. The index list stays the same when the shape is applied, so the same edge
// check serves both the thin and the fat body.
TEST(BodyMeshBuilderTest, IsClosedOutwardFacingAndConsistent) {
    const auto body = art::BodyMeshBuilder::Build();
    ASSERT_NO_THROW(body->Validate());
    ASSERT_GT(body->TriangleCount(), 0u);
    ASSERT_EQ(body->Uvs().size(), body->VertexCount());

    const bwtest::EdgeReport edges = bwtest::Edges(body->Positions(), body->Indices());
    EXPECT_EQ(edges.degenerateTriangles, 0);
    EXPECT_EQ(edges.boundaryEdges, 0) << "a closed mesh has no open edge";
    EXPECT_EQ(edges.badEdges, 0) << "each edge is shared by exactly two triangles, wound opposite ways";
    EXPECT_GT(bwtest::SignedVolume(body->Positions(), body->Indices()), 0) << "triangles face outwards";

    const auto& p = body->Positions();
    const auto& n = body->Normals();
    for (std::size_t i = 0; i < n.size(); ++i) {
        ASSERT_NEAR(glm::length(n[i]), 1.0f, 1e-4f) << "normal " << i;
    }
    // The winding of a triangle and its stored normals must agree: the cross product of two edges
    // has to point to the same side as the sum of the three corner normals. Otherwise lighting and
    // face culling would disagree about which side is out.
    const auto& idx = body->Indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const bw::Vec3 face = glm::cross(p[idx[t + 1]] - p[idx[t]], p[idx[t + 2]] - p[idx[t]]);
        ASSERT_GT(glm::dot(face, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]), 0) << "triangle " << t / 3;
    }
}

TEST(BodyMeshBuilderTest, BodyStandsOnTheGroundAboutSixUnitsTall) {
    const auto body = art::BodyMeshBuilder::Build();
    const bw::Bounds b = body->GetBounds();
    EXPECT_NEAR(b.min.y, 0.0f, 1e-3f);
    EXPECT_NEAR(b.max.y, 6.0f, 1e-3f);
    EXPECT_GT(b.Size().x, b.Size().z) << "wider than deep, arms out to the sides";
    EXPECT_GT(b.Size().x, 3.0f);

    // The default height gives the 6 above; another value must move the top of the mesh to exactly
    // that height.
    art::BodyMeshBuilder::Options tall;
    tall.height = 9.0f;
    EXPECT_NEAR(art::BodyMeshBuilder::Build(tall)->GetBounds().max.y, 9.0f, 1e-3f);
}

TEST(BodyMeshBuilderTest, BodyFatShapeSwellsTheBellyKeepsTheFeetDownAndStaysClosed) {
    const auto body = art::BodyMeshBuilder::Build();
    ASSERT_EQ(body->BlendShapeCount(), 1);
    EXPECT_EQ(body->BlendShapeIndex("Fat"), 0);
    const bw::BlendShape& fat = body->BlendShapes()[0];

    // The body at full weight: each vertex moved by its own offset, which relies on one offset per
    // vertex in the same order.
    std::vector<bw::Vec3> full = body->Positions();
    for (std::size_t i = 0; i < full.size(); ++i)
        full[i] += fat.deltaPositions[i];

    // The frontmost point at belly height moves forward much more than the back does.
    float frontBefore = 0, frontAfter = 0, backBefore = 0, backAfter = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const bw::Vec3 p = body->Positions()[i];
        // Keeps a narrow patch around the middle of the belly, y from 1.45 to 1.95 and x within
        // 0.3, so arms and sides cannot decide the result. Front is +z and back is -z.
        if (std::abs(p.y - 1.7f) > 0.25f || std::abs(p.x) > 0.3f) continue;
        frontBefore = std::max(frontBefore, p.z);
        frontAfter = std::max(frontAfter, full[i].z);
        backBefore = std::min(backBefore, p.z);
        backAfter = std::min(backAfter, full[i].z);
    }
    // The extremes start at 0, so if the patch held no vertex the growth would be 0 and this would
    // fail.
    EXPECT_GT(frontAfter - frontBefore, 0.6f);
    EXPECT_LT(backBefore - backAfter, 0.4f);

    EXPECT_GT(bw::Bounds::Of(full).Size().x, body->GetBounds().Size().x) << "cheeks and arms push out";
    EXPECT_GT(bw::Bounds::Of(full).min.y, -0.05f) << "the swollen body does not sink into the ground";

    // Vertices that share a place but are stored separately must get equal offsets, or the surface
    // would tear open along them.
    const bwtest::EdgeReport edges = bwtest::Edges(full, body->Indices());
    EXPECT_EQ(edges.boundaryEdges, 0) << "the shape moves seam and pole copies together";
    EXPECT_EQ(edges.badEdges, 0);
}

}  // namespace
