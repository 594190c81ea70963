// The 3D world as the renderer draws it: sky and clears, lit meshes, layers and cameras,
// skinned fat, water, particles, sprites, blob shadows, fog, and GPU data kept in step with
// the engine's assets.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/render/SwellingMesh.h"
#include "tests/platform/render/gl/GlFixture.h"
#include "tests/platform/render/gl/PictureChecks.h"

namespace {

using bw::Color;
using bw::Vec2;
using bw::Vec3;
using bwtest::PictureChecks;
using bwtest::Region;

// Background of the cameras made by AddCamera when they clear to a solid colour. Several tests
// compare pixels with it to tell that nothing was drawn there.
constexpr Color Dark{0.08f, 0.08f, 0.1f, 1};

// Notes in each frame whether the scene's last drawn frame showed its object.
class SeenProbe : public bw::Component {
    BW_COMPONENT(SeenProbe)
  public:
    bool seen = false;
    void OnFrame() override { seen = GetScene()->WasSeen(Owner()); }
};

class WorldRenderTest : public bwtest::GlFixture {
  protected:
    // Works on the current `scene`, so a test that reloads must fetch the new scene first. The
    // position is set before LookAt, because the direction to the target depends on where the
    // camera stands.
    bw::Camera& AddCamera(Vec3 position, Vec3 target, bw::CameraClear clear = bw::CameraClear::SolidColor) {
        bw::SceneObject& object = scene->CreateObject("Camera");
        object.SetTag(bw::Camera::MainCameraTag);
        object.Node().SetPosition(position);
        object.Node().LookAt(target);
        auto& camera = object.AddComponent<bw::Camera>();
        camera.clear = clear;
        camera.backgroundColor = Dark;
        return camera;
    }

    // `direction` is the way the light travels, not where it comes from: {0, 0, 1} shines away
    // from a camera that looks along +z and lights the faces turned to it. It may have any length
    // except zero, which cannot be normalised.
    bw::Light& AddSun(Vec3 direction) {
        bw::SceneObject& object = scene->CreateObject("Sun");
        object.Node().SetRotation(bw::LookRotation(glm::normalize(direction)));
        return object.AddComponent<bw::Light>();
    }

    // Gives the shape a material of its own, so a test can change its colour or texture through
    // SharedMaterial() without touching other shapes. The object name "Shape" matters too: the
    // clean-up test picks its objects by it.
    bw::MeshRenderer& AddShape(std::shared_ptr<bw::Mesh> mesh, Color color, Vec3 position,
                               bw::ShadingKind kind = bw::ShadingKind::Lit) {
        bw::SceneObject& object = scene->CreateObject("Shape");
        object.Node().SetPosition(position);
        auto& meshRenderer = object.AddComponent<bw::MeshRenderer>();
        meshRenderer.mesh = std::move(mesh);
        meshRenderer.SetSharedMaterial(std::make_shared<bw::Material>("Shape", kind, color));
        return meshRenderer;
    }

    // The pixel where a world point is drawn by `camera` (after a frame has set its aspect).
    Vec2 PixelOf(const bw::Camera& camera, Vec3 world, const bw::FrameImage& frame) {
        return PictureChecks::FromViewport(camera.WorldToViewportPoint(world), frame);
    }
    // Cuts the position down to a whole pixel and does not clamp it, so the point has to lie
    // inside the picture.
    Color At(const bw::FrameImage& frame, Vec2 pixel) {
        return frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Regions are measured in fractions of the picture, so the pixel is divided by the frame's
    // size. `half` is such a fraction as well, not a number of pixels.
    Region Around(const bw::FrameImage& frame, Vec2 pixel, float half = 0.02f) {
        return Region::Around(
            {pixel.x / static_cast<float>(frame.Width()), pixel.y / static_cast<float>(frame.Height())},
            half);
    }
};

TEST_F(WorldRenderTest, SkyGradientRunsFromTheBottomColourToTheTopColour) {
    auto& camera = AddCamera({0, 0, 0}, {0, 0, 1}, bw::CameraClear::Sky);
    camera.skyTopColor = Color{0.2f, 0.4f, 0.9f, 1};
    camera.skyBottomColor = Color{1.0f, 0.8f, 0.6f, 1};
    const bw::FrameImage frame = Draw();
    // Regions run left, top, right, bottom with 0 at the top, so this is the uppermost hundredth
    // of the picture. A thin strip keeps the gradient's own change inside it well below the
    // tolerance.
    const Color top = PictureChecks::Mean(frame, Region{0, 0, 1, 0.01f});
    const Color middle = PictureChecks::Mean(frame, Region{0, 0.495f, 1, 0.505f});
    const Color bottom = PictureChecks::Mean(frame, Region{0, 0.99f, 1, 1});
    EXPECT_LT(PictureChecks::Distance(top, camera.skyTopColor), 0.03f);
    EXPECT_LT(PictureChecks::Distance(bottom, camera.skyBottomColor), 0.03f);
    // Halfway between the two ends, channel by channel: (0.2 + 1.0) / 2 = 0.6, (0.4 + 0.8) / 2 =
    // 0.6 and (0.9 + 0.6) / 2 = 0.75.
    EXPECT_LT(PictureChecks::Distance(middle, Color{0.6f, 0.6f, 0.75f, 1}), 0.04f);
    // Smooth: no row jumps by more than a little from the one above.
    for (int y = 1; y < frame.Height(); ++y) {
        ASSERT_LT(PictureChecks::Distance(frame.At(10, y), frame.At(10, y - 1)), 0.02f) << "row " << y;
    }
}

TEST_F(WorldRenderTest, ClearModesOfStackedCamerasByDepth) {
    struct Case {
        const char* name = nullptr;
        bw::CameraClear overClear = bw::CameraClear::Sky;
        bool overEnabled = false;
        bool boxSeen = false;
        Color corner;
    };
    const Color sky = Color{0.3f, 0.6f, 0.95f, 1};
    const Color solid = Color{0.9f, 0.2f, 0.8f, 1};
    const Case cases[] = {
        {"depth-only camera adds its layer over the first", bw::CameraClear::DepthOnly, true, true, sky},
        {"solid clear covers what was drawn before", bw::CameraClear::SolidColor, true, true, solid},
        {"without the second camera its layer is not drawn", bw::CameraClear::DepthOnly, false, false, sky},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again gives each case a scene without the cameras and box of the one before. The
        // `scene` pointer has to be fetched anew, since it still refers to the earlier scene.
        engine.Scenes().LoadNow("Render");
        scene = engine.ActiveScene();
        AddSun({0.2f, -0.5f, 1});
        auto& under = AddCamera({0, 0, 0}, {0, 0, 1}, bw::CameraClear::Sky);
        // The same colour at both ends makes the sky flat, so the corner can be compared with one
        // value wherever it is sampled.
        under.skyTopColor = under.skyBottomColor = sky;
        // The two masks split the layers: this camera takes all but layer 3, the other takes layer
        // 3 alone. The box on layer 3 can therefore reach the picture only through the second
        // camera.
        under.cullingMask = ~(1u << 3);
        auto& over = AddCamera({0, 0, 0}, {0, 0, 1}, c.overClear);
        over.backgroundColor = solid;
        // The camera with the higher depth draws later, so its clear decides what is left of the
        // sky below it.
        over.depth = 1;
        over.cullingMask = 1u << 3;
        over.SetEnabled(c.overEnabled);
        auto& box = AddShape(bw::MeshBuilder::Box({3, 3, 3}), Color::Hex(0xFF3030), {0, 0, 10});
        box.Owner().SetLayer(3);

        const bw::FrameImage frame = Draw();
        const Color centre = PictureChecks::Mean(frame, Region::Around({0.5f, 0.5f}, 0.02f));
        EXPECT_EQ(centre.r > 0.5f && centre.g < 0.35f, c.boxSeen) << centre.r << " " << centre.g;
        // The corner lies well away from the box, so it shows the background alone: the sky if the
        // second camera kept it or was off, the solid colour if it cleared over it.
        EXPECT_LT(PictureChecks::Distance(PictureChecks::Mean(frame, Region{0, 0, 0.05f, 0.05f}), c.corner),
                  0.03f);
    }
}

TEST_F(WorldRenderTest, LitRedBoxIsRedAndBrighterOnTheSideFacingTheLight) {
    auto& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    // Travels to the right and a little forward. The left face, whose normal points left and
    // towards the camera, is met head on; the right face has its normal along the light's way and
    // gets no direct light.
    AddSun({1, -0.2f, 0.35f});
    auto& box = AddShape(bw::MeshBuilder::Box({3, 3, 3}), Color::Hex(0xE53935), {0, 0, 10});
    // Turns an edge towards the camera so that two faces show. A face centre is 1.5 from the box's
    // centre; after 45 degrees that is 1.5 * 0.707 = 1.06 sideways and 1.06 nearer, which are the
    // points sampled below.
    box.Node().SetEulerAngles({0, 45, 0});
    const bw::FrameImage frame = Draw();

    // The two faces seen: the left one faces the light, the right one is turned away.
    const Vec2 left = PixelOf(camera, {-1.06f, 0, 10 - 1.06f}, frame);
    const Vec2 right = PixelOf(camera, {1.06f, 0, 10 - 1.06f}, frame);
    const Color lit = PictureChecks::Mean(frame, Around(frame, left));
    const Color shaded = PictureChecks::Mean(frame, Around(frame, right));
    for (Color c : {lit, shaded}) {
        EXPECT_GT(c.r, c.g + 0.2f);
        EXPECT_GT(c.r, c.b + 0.2f);
    }
    EXPECT_GT(lit.r, 0.75f);
    EXPECT_GT(lit.r, shaded.r + 0.15f) << "lit " << lit.r << " shaded " << shaded.r;
    EXPECT_GT(shaded.r, 0.2f) << "the shaded side stays soft, not black";
    // Around the box the background is untouched.
    EXPECT_LT(PictureChecks::Distance(PictureChecks::Mean(frame, Region{0, 0, 0.1f, 0.1f}), Dark), 0.02f);
}

TEST_F(WorldRenderTest, LightsLightOnlyTheLayersOfTheirCullingMask) {
    auto& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    // The sun lights layer 0 only; a red point light next to the right box lights layer 3 only.
    AddSun({0, 0, 1}).cullingMask = 1u << 0;
    bw::SceneObject& lamp = scene->CreateObject("Lamp");
    // Two units in front of the right box's near face at z = 9. The middle of the left box's near
    // face is 5 across and 2 deep from here, about 5.4 away and still inside the range of 6, so it
    // is the culling mask and not the distance that must keep the red off it.
    lamp.Node().SetPosition({2.5f, 0, 7});
    auto& point = lamp.AddComponent<bw::Light>();
    point.kind = bw::LightKind::Point;
    point.color = Color{1, 0, 0, 1};
    point.intensity = 2.0f;
    point.range = 6.0f;
    point.cullingMask = 1u << 3;
    // Both boxes are white, so a difference between the colour channels can come only from the
    // lights.
    auto& sunlit = AddShape(bw::MeshBuilder::Box({2, 2, 2}), Color::White(), {-2.5f, 0, 10});
    auto& lamplit = AddShape(bw::MeshBuilder::Box({2, 2, 2}), Color::White(), {2.5f, 0, 10});
    sunlit.Owner().SetLayer(0);
    lamplit.Owner().SetLayer(3);
    const bw::FrameImage frame = Draw();
    const Color left = At(frame, PixelOf(camera, {-2.5f, 0, 9}, frame));
    const Color right = At(frame, PixelOf(camera, {2.5f, 0, 9}, frame));
    EXPECT_GT(left.g, right.g + 0.3f) << "the sun lights the left box and not the right one";
    EXPECT_GT(right.r, right.g + 0.3f) << "the lamp's red reaches the right box";
    // Under the white sun alone red and green stay about equal; light from the lamp would raise
    // red by itself.
    EXPECT_LT(left.r - left.g, 0.1f) << "and not the left one";
}

TEST_F(WorldRenderTest, MirroredObjectsStillShowTheirFrontFaces) {
    AddCamera({0, 0, 0}, {0, 0, 1});
    AddSun({0, -0.3f, 1});
    auto& plain = AddShape(bw::MeshBuilder::Sphere(1.5f), Color::Hex(0x30C030), {-2.5f, 0, 10});
    auto& mirrored = AddShape(bw::MeshBuilder::Sphere(1.5f), Color::Hex(0x30C030), {2.5f, 0, 10});
    // A negative scale on one axis reverses the winding of the triangles, so a renderer that culls
    // back faces has to allow for it or it would show the inside. A sphere looks the same
    // mirrored, and the two stand evenly to the left and right of the camera, so their coverage
    // should match.
    mirrored.Node().SetLocalScale({-1, 1, 1});
    (void)plain;
    const bw::FrameImage frame = Draw();
    auto green = [](Color c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
    const double left = PictureChecks::Coverage(frame, Region{0, 0.3f, 0.5f, 0.7f}, green);
    const double right = PictureChecks::Coverage(frame, Region{0.5f, 0.3f, 1, 0.7f}, green);
    // Makes sure the left sphere is really there, as two empty halves would also be equal.
    EXPECT_GT(left, 0.1);
    EXPECT_NEAR(right, left, 0.01);
}

TEST_F(WorldRenderTest, ABlendShapeSwellsTheDrawnMesh) {
    // From the side, where the belly shows.
    AddCamera({12, 3, 0}, {0, 3, 0});
    AddSun({0.3f, -0.5f, 1});
    bw::SceneObject& object = scene->CreateObject("Blob");
    auto& skin = object.AddComponent<bw::SkinnedMesh>();
    skin.mesh = bwtest::SwellingMesh();
    skin.SetSharedMaterial(
        std::make_shared<bw::Material>("Blob", bw::ShadingKind::Unlit, Color::Hex(0x9060FF)));
    // Sets the weight, draws a new frame and returns the share of the picture in the body's
    // colour. The material is unlit, so the colour stays the same over the whole shape and a
    // narrow tolerance finds all of it.
    auto body = [&](float fat) {
        skin.SetBlendShapeWeight(0, fat);
        return PictureChecks::ColourCoverage(Draw(), Region::Whole(), Color::Hex(0x9060FF), 0.05f);
    };
    const double thin = body(0);
    const double fat = body(100);
    EXPECT_GT(thin, 0.03);
    EXPECT_GT(fat, thin * 1.15) << "thin " << thin << " fat " << fat;
    // Going back to 0 must give the first size again, which holds only if the shape is worked out
    // from the base mesh and not from the last deformed one.
    EXPECT_NEAR(body(0), thin, 1e-6) << "back to the same body";
}

TEST_F(WorldRenderTest, SkinIsSentToTheGpuOnlyWhenItsWeightsChange) {
    AddCamera({0, 3, -12}, {0, 3, 0});
    bw::SceneObject& object = scene->CreateObject("Blob");
    auto& skin = object.AddComponent<bw::SkinnedMesh>();
    skin.mesh = bwtest::SwellingMesh();
    skin.SetBlendShapeWeight(0, 30);
    // Lets the first deformation happen before the count is taken, so the number below is a
    // settled starting point.
    Draw(3);
    const auto deforms = skin.DeformCount();
    Draw(5);
    EXPECT_EQ(skin.DeformCount(), deforms) << "weights that stay put deform nothing";
    const bw::FrameImage before = Draw();
    skin.SetBlendShapeWeight(0, 90);
    const bw::FrameImage after = Draw();
    // Exactly one more: the five idle frames and the `before` picture added none, and the change
    // from 30 to 90 adds one.
    EXPECT_EQ(skin.DeformCount(), deforms + 1);
    EXPECT_GT(PictureChecks::CountDiffering(before, after), 500) << "the new shape is on screen";
}

TEST_F(WorldRenderTest, WaterShimmersInItsOwnColours) {
    AddCamera({0, 10, -20}, {0, 0, 10});
    AddSun({0.3f, -0.6f, 1});
    auto& water = AddShape(bw::MeshBuilder::PlaneGrid({300, 300}, 60, 60), Color{0.25f, 0.75f, 1.0f, 1},
                           {0, 0, 60}, bw::ShadingKind::Water);
    // Both water colours have far more blue than red (1.0 against 0.25, and 0.85 against 0.05), so
    // whatever mix of them is drawn, blue should lead by more than the 0.3 asked for below.
    water.SharedMaterial()->SetColor("_DeepColor", Color{0.05f, 0.35f, 0.85f, 1});
    const bw::FrameImage first = Draw(10);
    const Color mean = PictureChecks::Mean(first, Region::LowerHalf());
    EXPECT_GT(mean.b, mean.r + 0.3f) << mean.r << " " << mean.g << " " << mean.b;
    EXPECT_GT(mean.b, 0.6f);
    const bw::FrameImage later = Draw(30);
    // At least a fiftieth of the pixels must change by more than 0.02. The camera, the sun and the
    // plane all stand still, so the change has to come from the water's own animation.
    EXPECT_GT(PictureChecks::CountDiffering(first, later, 0.02f), first.Width() * first.Height() / 50)
        << "waves and sparkles move";
}

TEST_F(WorldRenderTest, ParticlesAreSoftPuffsAndAdditiveOnesAddUp) {
    struct Case {
        bw::ParticleBlend blend;
        float minCentre;
        float maxCentre;
    };
    // Six puffs of grey 0.3 lie on top of each other. Blended by alpha they close in on 0.3 and
    // cannot pass it, hence 0.2 to 0.45; added up they give 0.08 + 6 * 0.3 = 1.88 at full
    // strength, which is cut off at 1, hence 0.7 to 1.
    const Case cases[] = {{bw::ParticleBlend::AlphaBlended, 0.2f, 0.45f},
                          {bw::ParticleBlend::Additive, 0.7f, 1.0f}};
    for (const Case& c : cases) {
        engine.Scenes().LoadNow("Render");
        scene = engine.ActiveScene();
        AddCamera({0, 0, 0}, {0, 0, 1});
        bw::SceneObject& object = scene->CreateObject("Puffs");
        object.Node().SetPosition({0, 0, 10});
        auto& effect = object.AddComponent<bw::ParticleEffect>();
        // With playing switched off, the six particles from Emit are the ones drawn. No speed and
        // a long life keep them stacked in one place, which the brightness limits depend on.
        effect.playOnAwake = false;
        effect.startSpeed = {0, 0};
        effect.startSize = {3, 3};
        effect.startLifetime = {100, 100};
        effect.startColor = Color{0.3f, 0.3f, 0.3f, 1};
        effect.blend = c.blend;
        effect.Emit(6);
        const bw::FrameImage frame = Draw();
        const Color centre = PictureChecks::Mean(frame, Region::Around({0.5f, 0.5f}, 0.005f));
        EXPECT_GE(centre.r, c.minCentre);
        EXPECT_LE(centre.r, c.maxCentre);
        // Soft edges: between the middle and the background there is a ramp, not a hard rim.
        const double ramp = PictureChecks::Coverage(frame, Region::Around({0.5f, 0.5f}, 0.2f), [&](Color p) {
            // Counts what is clearly brighter than the background and clearly darker than the
            // middle. With a middle of 0.3 that is red between 0.11 and 0.25; a hard-edged disc
            // would have next to nothing there.
            return p.r > Dark.r + 0.03f && p.r < centre.r - 0.05f;
        });
        EXPECT_GT(ramp, 0.05);
    }
}

TEST_F(WorldRenderTest, SpriteRenderersDrawFlatOrFacingTheCamera) {
    struct Case {
        bool billboard;
        float turn;
        bool seen;
    };
    // A flat sprite shows from the front and vanishes when turned by 90 degrees, edge on to the
    // camera. A billboard with the same turn is seen, because it faces the camera whatever its own
    // rotation.
    const Case cases[] = {{false, 0, true}, {false, 90, false}, {true, 90, true}};
    auto texture = std::make_shared<bw::Texture>("green", 4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, Color::Hex(0x20D040));
    }
    auto sprite = std::make_shared<bw::Sprite>("green", texture);
    for (const Case& c : cases) {
        engine.Scenes().LoadNow("Render");
        scene = engine.ActiveScene();
        AddCamera({0, 0, 0}, {0, 0, 1});
        bw::SceneObject& object = scene->CreateObject("Sprite");
        object.Node().SetPosition({0, 0, 10});
        object.Node().SetEulerAngles({0, c.turn, 0});
        auto& spriteRenderer = object.AddComponent<bw::SpriteRenderer>();
        spriteRenderer.SetSprite(sprite);
        spriteRenderer.size = {3, 3};
        spriteRenderer.billboard = c.billboard;
        const bw::FrameImage frame = Draw();
        const double green = PictureChecks::ColourCoverage(frame, Region::Around({0.5f, 0.5f}, 0.05f),
                                                           Color::Hex(0x20D040), 0.05f);
        // The small region in the middle lies well inside the 3 by 3 sprite, so it is either
        // nearly all green or not green at all.
        EXPECT_EQ(green > 0.9, c.seen) << "billboard " << c.billboard << " turn " << c.turn;
    }
}

TEST_F(WorldRenderTest, BlobShadowDarkensTheGroundUnderACharacter) {
    struct Case {
        const char* name;
        int layer;
        float height;
        bool shadow;
    };
    // The ball is the same in all three cases. The first two differ only in the layer, the first
    // and last only in the height, so each failure points at one condition.
    const Case cases[] = {
        {"a character a little above the ground", bw::Layers::Characters, 4, true},
        {"an object that is no character", bw::Layers::Default, 4, false},
        {"a character far above the ground", bw::Layers::Characters, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Scenes().LoadNow("Render");
        scene = engine.ActiveScene();
        // Looks down at a slant so that the ball does not hide the ground below it. The line from
        // the camera to the origin passes a ball at height 4 at about 4 / 2.24 = 1.8 from its
        // centre, more than its radius of 1.
        auto& camera = AddCamera({6, 12, 0}, {0, 0, 0});
        // One unit thick and centred at -0.5, so its top is at y = 0, where the pixels are taken.
        // Being unlit it stays at 0.9, and only the blob shadow can darken it.
        AddShape(bw::MeshBuilder::Box({60, 1, 60}), Color{0.9f, 0.9f, 0.9f, 1}, {0, -0.5f, 0},
                 bw::ShadingKind::Unlit);
        auto& ball = AddShape(bw::MeshBuilder::Sphere(1), Color::Hex(0xFF8020), {0, c.height, 0});
        ball.Owner().SetLayer(c.layer);
        const bw::FrameImage frame = Draw();
        const Color under =
            PictureChecks::Mean(frame, Around(frame, PixelOf(camera, {0, 0, 0}, frame), 0.01f));
        const Color aside =
            PictureChecks::Mean(frame, Around(frame, PixelOf(camera, {0, 0, 2.5f}, frame), 0.01f));
        EXPECT_NEAR(aside.r, 0.9f, 0.03f);
        EXPECT_EQ(under.r < aside.r - 0.15f, c.shadow) << "under " << under.r << " aside " << aside.r;
    }
}

TEST_F(WorldRenderTest, FogTintsFarObjectsTowardsItsColour) {
    auto& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    // The far box reaches from z = 360 to 440, so the far plane is moved well behind it.
    camera.farClip = 1000;
    auto& look = scene->System<bw::RenderSettings>();
    look.fog = true;
    // Magenta and the boxes' green share no channel: red and blue in a pixel come from the fog,
    // green from the box.
    look.fogColor = Color{1, 0, 1, 1};
    look.fogStart = 50;
    // Along a straight ramp the far face at z = 360 has (360 - 50) / 450, about 0.69 of the fog:
    // red near 0.69 and green down from 0.8 to about 0.25. The near box lies before the start at
    // 50 and keeps its colour.
    look.fogEnd = 500;
    const Color green{0, 0.8f, 0, 1};
    AddShape(bw::MeshBuilder::Box({4, 4, 4}), green, {-3, 0, 20}, bw::ShadingKind::Unlit);
    AddShape(bw::MeshBuilder::Box({80, 80, 80}), green, {60, 0, 400}, bw::ShadingKind::Unlit);
    const bw::FrameImage frame = Draw();
    const Color near = At(frame, PixelOf(camera, {-3, 0, 20}, frame));
    // Aims at the near face of the big box, 400 - 40 = 360, not at its centre.
    const Color far = At(frame, PixelOf(camera, {60, 0, 360}, frame));
    EXPECT_LT(near.r, 0.05f);
    EXPECT_GT(far.r, 0.5f);
    EXPECT_GT(far.b, 0.5f);
    EXPECT_LT(far.g, near.g - 0.4f);
}

TEST_F(WorldRenderTest, ChangedTexturesAndMeshesAreSentAgain) {
    AddCamera({0, 0, 0}, {0, 0, 1});
    auto texture = std::make_shared<bw::Texture>("swatch", 2, 2);
    // Writes into the same texture object each time. Its address does not change, so the renderer
    // has to notice the new contents to send them again.
    auto fillTexture = [&](Color c) {
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x)
                texture->SetPixel(x, y, c);
        }
    };
    fillTexture(Color{1, 0, 0, 1});
    // White and unlit, so the texture, and later the vertex colours, reach the screen unchanged.
    auto& quad =
        AddShape(bw::MeshBuilder::Box({4, 4, 1}), Color::White(), {0, 0, 10}, bw::ShadingKind::Unlit);
    quad.SharedMaterial()->SetTexture(texture);
    // Draws a new frame on each call, so each check below sees the asset as it was last changed.
    auto centre = [&] { return PictureChecks::Mean(Draw(), Region::Around({0.5f, 0.5f}, 0.02f)); };
    EXPECT_LT(PictureChecks::Distance(centre(), Color{1, 0, 0, 1}), 0.02f);
    fillTexture(Color{0, 0, 1, 1});
    EXPECT_LT(PictureChecks::Distance(centre(), Color{0, 0, 1, 1}), 0.02f) << "new pixels, new version";

    // The texture goes first so that the vertex colours alone decide the result; the blue left in
    // it would otherwise mix with the green.
    quad.SharedMaterial()->SetTexture(nullptr);
    std::vector<Color>& colours = quad.mesh->MutableColors();
    // One colour for each vertex, so the list has to be as long as the vertex count.
    colours.assign(quad.mesh->VertexCount(), Color{0, 1, 0, 1});
    EXPECT_LT(PictureChecks::Distance(centre(), Color{0, 1, 0, 1}), 0.02f) << "new vertex colours";
}

TEST_F(WorldRenderTest, DestroyedObjectsAndDroppedAssetsLeaveNothingBehind) {
    AddCamera({0, 0, 0}, {0, 0, 1});
    // Every round makes a mesh, a texture and a skinned child of its own, so data of all three
    // kinds has been drawn before the objects go.
    for (int i = 0; i < 20; ++i) {
        auto& shape =
            AddShape(bw::MeshBuilder::Sphere(0.5f), Color::White(), {static_cast<float>(i) - 10.0f, 0, 10});
        auto texture = std::make_shared<bw::Texture>("t", 1, 1);
        texture->SetPixel(0, 0, Color::Hex(0xFFAA00));
        shape.SharedMaterial()->SetTexture(texture);
        bw::SceneObject& skinObject = shape.Owner().CreateChild("Skin");
        auto& skin = skinObject.AddComponent<bw::SkinnedMesh>();
        skin.mesh = bwtest::SwellingMesh(1.0f, 12);
        skin.SetBlendShapeWeight(0, 50);
    }
    // Drawing before the destruction matters: it makes the renderer take up the assets whose
    // removal is tested.
    EXPECT_FALSE(PictureChecks::IsBlank(Draw(2)));
    for (bw::MeshRenderer* meshRenderer : scene->FindObjectsOf<bw::MeshRenderer>()) {
        // Destroyed at once and not at the end of a frame, so the assets are let go before the new
        // meshes below are made.
        if (meshRenderer->Owner().Name() == "Shape") bw::DestroyImmediate(meshRenderer->Owner());
    }
    // Fresh meshes may reuse the addresses of the dropped ones.
    for (int i = 0; i < 20; ++i)
        AddShape(bw::MeshBuilder::Box({0.5f, 0.5f, 0.5f}), Color::White(), {0, 50, 10});
    // The new boxes stand at y = 50 and only 10 ahead, far above the view, so the picture should
    // be plain background. Anything else in it would be drawn from data of the destroyed objects.
    const bw::FrameImage frame = Draw(3);
    EXPECT_LT(PictureChecks::Distance(PictureChecks::Mean(frame, Region::Whole()), Dark), 0.01f);
}

TEST_F(WorldRenderTest, WhatADrawnFrameShowsCountsAsSeenAndWhatItLeavesOutDoesNot) {
    // Seen marks climb to the parents: a character is seen when any part of it is.
    AddCamera({0, 0, 0}, {0, 0, 1});
    auto ahead = std::make_shared<bw::Texture>("white", 1, 1);
    ahead->SetPixel(0, 0, Color::White());
    auto sprite = std::make_shared<bw::Sprite>("white", ahead);
    struct Case {
        const char* name;
        Vec3 position;
        bool mesh;
        bool seen;
    };
    // Things behind have a negative z. Those aside are in front but far out of view: 80 across at
    // 10 ahead is more than 80 degrees off the camera's axis.
    const Case cases[] = {
        {"MeshAhead", {0, 0, 10}, true, true},       {"MeshBehind", {0, 0, -10}, true, false},
        {"MeshAside", {80, 0, 10}, true, false},     {"SpriteAhead", {1, 1, 10}, false, true},
        {"SpriteBehind", {0, 0, -10}, false, false}, {"SpriteAside", {0, 90, 10}, false, false},
    };
    std::vector<bw::SceneObject*> roots;
    for (const Case& c : cases) {
        bw::SceneObject& root = scene->CreateObject(c.name);
        root.Node().SetPosition(c.position);
        // What is drawn sits on the child, while the root has no renderer. A root can therefore
        // count as seen only through its part.
        bw::SceneObject& part = root.CreateChild("Part");
        if (c.mesh) {
            part.AddComponent<bw::MeshRenderer>().mesh = bw::MeshBuilder::Sphere(0.5f);
        } else {
            auto& picture = part.AddComponent<bw::SpriteRenderer>();
            picture.SetSprite(sprite);
            picture.size = {1, 1};
            // Always turned to the camera, so the position alone decides whether the sprite is
            // seen.
            picture.billboard = true;
        }
        root.AddComponent<SeenProbe>();
        part.AddComponent<SeenProbe>();
        roots.push_back(&root);
    }
    EXPECT_FALSE(scene->WasSeen(*roots[0])) << "a scene nobody draws shows nothing";
    // The second frame asks what the first one drew, as an animation does before its picture.
    Draw(2);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // `roots` was filled in the order of `cases`, so the same index fits both. The root and
        // its one child must agree.
        EXPECT_EQ(roots[i]->GetComponent<SeenProbe>()->seen, cases[i].seen) << cases[i].name;
        EXPECT_EQ(roots[i]->Node().Child(0).Owner().GetComponent<SeenProbe>()->seen, cases[i].seen)
            << cases[i].name;
    }
}

}  // namespace
