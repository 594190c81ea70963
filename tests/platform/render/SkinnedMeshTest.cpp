// Blend-shape weights deform a skinned mesh, and the deformation is cached until they change.

#include <gtest/gtest.h>

#include "platform/render/MeshBuilder.h"
#include "platform/render/SkinnedMesh.h"
#include "tests/platform/render/SceneFixture.h"

namespace {

// Two triangles with two shapes: one lifts vertex 2, one pushes every vertex along x.
std::shared_ptr<bw::Mesh> TwoShapeMesh() {
    auto mesh = std::make_shared<bw::Mesh>("Quad");
    // Vertex 2 starts at (1, 1, 0) and every normal points along -z; the expected numbers in the
    // tests below start from these.
    mesh->SetData({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, std::vector<bw::Vec3>(4, bw::Vec3{0, 0, -1}),
                  {}, {0, 1, 2, 0, 2, 3});
    // The first list holds position deltas and the second normal deltas, one entry per vertex.
    // Only vertex 2 has any.
    mesh->AddBlendShape(
        {"Lift", {{0, 0, 0}, {0, 0, 0}, {0, 2, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 2, 1}, {0, 0, 0}}});
    mesh->AddBlendShape({"Push", std::vector<bw::Vec3>(4, bw::Vec3{4, 0, 0}), {}});
    return mesh;
}

class SkinnedMeshTest : public bwtest::SceneFixture {
  protected:
    // Each call builds its own mesh, so a test may edit the vertices without touching another
    // test's data.
    bw::SkinnedMesh& MakeSkin() {
        auto& skin = scene->CreateObject("Body").AddComponent<bw::SkinnedMesh>();
        skin.mesh = TwoShapeMesh();
        return skin;
    }
};

TEST_F(SkinnedMeshTest, WeightsMoveVerticesByTheirShareOfTheDelta) {
    struct Case {
        float lift, push;
        bw::Vec3 vertex2;
    };
    // A weight is a percentage of the delta, and the shapes add up: lift 50 and push 25 move
    // vertex 2 from (1, 1, 0) by 0.5 * 2 in y and 0.25 * 4 in x, to (2, 2, 0).
    const Case cases[] = {
        {0, 0, {1, 1, 0}},   {100, 0, {1, 3, 0}},   {50, 0, {1, 2, 0}},
        {50, 25, {2, 2, 0}}, {150, -10, {1, 3, 0}},  // clamped to 100 and 0
    };
    auto& skin = MakeSkin();
    // One skin serves every case, so weights left from the case before must be replaced and not
    // added to.
    for (const Case& c : cases) {
        skin.SetBlendShapeWeight(0, c.lift);
        skin.SetBlendShapeWeight(1, c.push);
        const bw::Vec3 v = skin.DeformedPositions()[2];
        EXPECT_NEAR(v.x, c.vertex2.x, 1e-5f) << c.lift << " " << c.push;
        EXPECT_NEAR(v.y, c.vertex2.y, 1e-5f) << c.lift << " " << c.push;
        // Lift has no delta for vertex 0, so its x shows Push alone: a push of 25 gives 1, and a
        // negative one gives 0.
        EXPECT_NEAR(skin.DeformedPositions()[0].x, c.push < 0 ? 0 : c.push / 100 * 4, 1e-5f);
    }
    // The last case set 150 and -10; the getters return the clamped values, not the ones passed
    // in.
    EXPECT_EQ(skin.GetBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(skin.GetBlendShapeWeight(1), 0.0f);
}

TEST_F(SkinnedMeshTest, WeightZeroIsTheBaseMeshAndNormalsStayUnitLength) {
    auto& skin = MakeSkin();
    EXPECT_EQ(skin.DeformedPositions(), skin.mesh->Positions());
    EXPECT_EQ(skin.DeformedNormals(), skin.mesh->Normals());
    skin.SetBlendShapeWeight(0, 100);
    const bw::Vec3 n = skin.DeformedNormals()[2];
    // The plain sum is (0, 2, 0), of length 2, so this holds only if the result is normalised.
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    EXPECT_GT(n.y, 0.5f) << "base (0,0,-1) plus delta (0,2,1) points up";
}

TEST_F(SkinnedMeshTest, DeformationIsCachedUntilAWeightOrTheMeshChanges) {
    auto& skin = MakeSkin();
    skin.SetBlendShapeWeight(0, 40);
    (void)skin.RenderPositions();
    // Taken after a first read, so the deformation for weight 40 is already counted.
    const auto computed = skin.DeformCount();
    (void)skin.RenderPositions();
    (void)skin.RenderNormals();
    skin.SetBlendShapeWeight(0, 40);
    EXPECT_EQ(skin.DeformCount(), computed) << "reading again or setting the same weight reuses the cache";

    skin.SetBlendShapeWeight(0, 60);
    // The base y of 1 plus 60% of the delta of 2 gives 2.2.
    EXPECT_NEAR(skin.RenderPositions()[2].y, 2.2f, 1e-5f);
    EXPECT_EQ(skin.DeformCount(), computed + 1);

    // Written straight into the field, as an animation clip does.
    skin.blendShapeWeights[0] = 0;
    // No setter ran, so the change has to be noticed when the positions are read.
    EXPECT_NEAR(skin.RenderPositions()[2].y, 1.0f, 1e-5f);

    // Lift is at 0 by now, so the edited height must come through unchanged.
    skin.mesh->MutablePositions()[2].y = 5;
    EXPECT_NEAR(skin.RenderPositions()[2].y, 5.0f, 1e-5f) << "an edited mesh is deformed again";

    skin.mesh = bw::MeshBuilder::Sphere();
    EXPECT_EQ(skin.RenderPositions().size(), skin.mesh->VertexCount()) << "a new mesh is picked up";
}

TEST_F(SkinnedMeshTest, IndicesWithoutAShapeAreIgnored) {
    auto& skin = MakeSkin();
    // The mesh has shapes 0 and 1, so 2 is just past the end and -1 just before the start. Neither
    // may grow the weight list.
    skin.SetBlendShapeWeight(2, 50);
    skin.SetBlendShapeWeight(-1, 50);
    EXPECT_EQ(skin.GetBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(skin.blendShapeWeights.size(), 2u);
    EXPECT_EQ(skin.BlendShapeCount(), 2);

    // Without a mesh there are no shapes and no vertices; setting a weight and reading positions
    // must still work and give an empty list.
    bw::SkinnedMesh empty;
    empty.SetBlendShapeWeight(0, 10);
    EXPECT_TRUE(empty.RenderPositions().empty());
}

}  // namespace
