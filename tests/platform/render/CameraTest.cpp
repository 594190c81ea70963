// The main camera by tag, the cameras' draw order, and the view and projection they give.

#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "tests/platform/render/SceneFixture.h"

namespace {

// Puts each camera on an object of its own in the fixture's scene, so a test can switch off the
// object or only the component.
class CameraTest : public bwtest::SceneFixture {
  protected:
    bw::Camera& MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        auto& object = scene->CreateObject(name);
        object.SetTag(tag);
        return object.AddComponent<bw::Camera>();
    }
};

// Covers both ways of dropping out, an inactive object and a disabled component, and checks that
// each lookup sees the current state rather than a remembered camera.
TEST_F(CameraTest, MainIsTheFirstActiveCameraTaggedMainCamera) {
    EXPECT_EQ(bw::Camera::Main(), nullptr) << "no camera at all";
    auto& ui = MakeCamera("UICamera");
    EXPECT_EQ(bw::Camera::Main(), nullptr) << "an untagged camera is never the main one";

    auto& first = MakeCamera("Cam1", "MainCamera");
    auto& second = MakeCamera("Cam2", "MainCamera");
    EXPECT_EQ(bw::Camera::Main(), &first);
    EXPECT_EQ(bw::Camera::Main(*scene), &first);

    first.Owner().SetActive(false);
    EXPECT_EQ(bw::Camera::Main(), &second) << "an inactive object is skipped";
    second.SetEnabled(false);
    EXPECT_EQ(bw::Camera::Main(), nullptr) << "a disabled camera is skipped";
    // Cam2 is still disabled here, so Cam1 is the only candidate.
    first.Owner().SetActive(true);
    EXPECT_EQ(bw::Camera::Main(), &first);

    // The UI camera was created before the other two, so once tagged it comes ahead of Cam1
    // although it got its tag last.
    ui.Owner().SetTag("MainCamera");
    EXPECT_EQ(bw::Camera::Main(), &ui) << "hierarchy order decides between tagged cameras";
}

// The cameras are created with depth 5 before depth -1, so creation order would give the wrong
// result and only sorting passes. The hidden one must be left out altogether.
TEST_F(CameraTest, AllCamerasComeLowestDepthFirst) {
    auto& overlay = MakeCamera("Overlay");
    overlay.depth = 5;
    auto& world = MakeCamera("World", "MainCamera");
    world.depth = -1;
    auto& hidden = MakeCamera("Hidden");
    hidden.Owner().SetActive(false);
    const auto cameras = bw::Camera::AllCameras(*scene);
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0], &world);
    EXPECT_EQ(cameras[1], &overlay);
}

TEST_F(CameraTest, ViewportPointsAndRaysMatchTheCamerasPose) {
    auto& camera = MakeCamera("Cam", "MainCamera");
    camera.aspect = 1.0f;
    camera.Node().SetPosition({0, 10, -20});
    camera.Node().LookAt({0, 0, 0});

    const bw::Vec3 centre = camera.WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    // The z of a viewport point is the distance in front of the camera, here sqrt(10² + 20²),
    // about 22.36.
    EXPECT_NEAR(centre.z, glm::length(bw::Vec3{0, 10, -20}), 1e-3f);
    EXPECT_GT(camera.WorldToViewportPoint({5, 0, 0}).x, 0.5f) << "+x is to the right";
    EXPECT_GT(camera
                  .WorldToViewportPoint(camera.Node().Position() + camera.Node().Forward() * 10.0f +
                                        camera.Node().Up())
                  .y,
              0.5f)
        << "up is up";

    const bw::CameraRay ray = camera.ViewportPointToRay({0.5f, 0.5f});
    EXPECT_NEAR(glm::dot(ray.direction, camera.Node().Forward()), 1.0f, 1e-4f);
    // A round trip: a point 30 units along the ray through (0.2, 0.9) must project back to (0.2,
    // 0.9), so the two conversions are inverse to each other off centre too.
    const bw::Vec3 corner =
        camera.WorldToViewportPoint(camera.ViewportPointToRay({0.2f, 0.9f}).origin +
                                    camera.ViewportPointToRay({0.2f, 0.9f}).direction * 30.0f);
    EXPECT_NEAR(corner.x, 0.2f, 1e-3f);
    EXPECT_NEAR(corner.y, 0.9f, 1e-3f);

    // If the scale entered the view matrix, the distance would shrink by three, from about 22.36
    // to 7.45.
    camera.Node().SetLocalScale({3, 3, 3});
    EXPECT_NEAR(camera.WorldToViewportPoint({0, 0, 0}).z, glm::length(bw::Vec3{0, 10, -20}), 1e-3f)
        << "scale does not distort the view";
}

TEST_F(CameraTest, CullingMasksSelectLayers) {
    auto& camera = MakeCamera("Cam");
    auto& light = scene->CreateObject("Sun").AddComponent<bw::Light>();
    // Checked before any mask is set: by default a camera draws layer 8 and a light reaches the
    // Default layer.
    EXPECT_TRUE(camera.Draws(8));
    EXPECT_TRUE(light.Lights(bw::Layers::Default));
    camera.cullingMask = bw::Layers::Mask({"Default", "Water"});
    light.cullingMask = 1u << 8;
    EXPECT_TRUE(camera.Draws(bw::Layers::Water));
    EXPECT_FALSE(camera.Draws(bw::Layers::UI));
    EXPECT_TRUE(light.Lights(8));
    EXPECT_FALSE(light.Lights(bw::Layers::Default));
    // Layer 40 does not exist in a 32-bit mask. A plain shift by 40 is undefined in C++ and on
    // some processors wraps to 40 - 32 = 8, the very bit set above, so the range has to be checked
    // first.
    EXPECT_FALSE(light.Lights(40));
}

}  // namespace
