// The race as a player sees it: the autopilot race drawn headless on the software renderer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/harness/Autopilot.h"
#include "app/race/RaceScene.h"
#include "app/window/RunWindowed.h"
#include "gameplay/ChangeColorSchemes.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/FrameImage.h"
#include "platform/ui/InputQueue.h"
#include "tests/platform/render/gl/PictureChecks.h"
#include "tests/support/TempFolder.h"

// The game's window opens and closes the GL driver, which then unloads with allocations of
// its own that the leak checker can no longer tell from ours; memory errors are still checked.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier): LeakSanitizer's hook
    return 1;
}

namespace {

TEST(RaceRenderTest, TheAutopilotRaceAtFrame120ShowsTheRoadAndThePlayer) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bwtest::TempFolder folder;
    const auto picture = folder / "race.png";
    const app::RaceAssets assets = app::LoadRaceAssets();

    bw::Engine engine;
    std::unique_ptr<app::Autopilot> autopilot;
    bw::Color road1, road2;
    bw::Ref<bw::SceneObject> player;
    app::WindowOptions window;
    window.screenshotFile = picture.string();
    window.frames = 120;
    std::ostringstream err;
    const int status = app::RunWindowed(
        engine, window,
        [&](app::GameWindow& game) {
            engine.Scenes().Register("Race", [&assets](bw::Scene& s) { app::BuildRaceScene(s, assets); });
            engine.Scenes().LoadNow("Race");
            bw::Scene& scene = *engine.ActiveScene();
            autopilot = std::make_unique<app::Autopilot>(scene, bw::InputQueue::Main());
            game.OnBeforeFrame.Subscribe([&] { autopilot->Update(); });
            auto* schemes = scene.FindObjectOf<ChangeColorSchemes>();
            ASSERT_NE(schemes, nullptr);
            road1 = schemes->colorSchemes[schemes->CurrentCount()].Road1;
            road2 = schemes->colorSchemes[schemes->CurrentCount()].Road2;
            player = scene.Find("Player");
        },
        err);
    if (status == app::NoDisplayExitCode) GTEST_SKIP() << "no GL context could be made: " << err.str();
    ASSERT_EQ(status, 0) << err.str();

    const bw::FrameImage image = bw::FrameImage::LoadPng(picture);
    EXPECT_FALSE(bwtest::PictureChecks::IsBlank(image));
    // The road is lit and shaded: its two colours, give or take the light, cover much of the
    // lower half of the picture.
    const double road = bwtest::PictureChecks::Coverage(image, bwtest::Region::LowerHalf(), [&](bw::Color c) {
        return bwtest::PictureChecks::Distance(c, road1) < 0.3f ||
               bwtest::PictureChecks::Distance(c, road2) < 0.3f;
    });
    EXPECT_GT(road, 0.25) << "road colour in the lower half";
    // The player's blob is drawn near the middle of the picture (the camera follows it from
    // behind), in colours that are not the road's.
    ASSERT_TRUE(player) << "the scene is still there after the screenshot";
    const bw::Camera* camera = bw::Camera::Main(*engine.ActiveScene());
    ASSERT_NE(camera, nullptr);
    const auto* body = player->GetComponentInChildren<bw::MeshRenderer>();
    ASSERT_NE(body, nullptr);
    const bwtest::PixelRect rect = bwtest::PictureChecks::RegionOf(*camera, body->WorldBounds(), image);
    ASSERT_FALSE(rect.Empty());
    const float centreX = static_cast<float>(rect.x0 + rect.x1) * 0.5f / static_cast<float>(image.Width());
    const float centreY = static_cast<float>(rect.y0 + rect.y1) * 0.5f / static_cast<float>(image.Height());
    EXPECT_NEAR(centreX, 0.5f, 0.2f);
    EXPECT_GT(centreY, 0.3f);
    EXPECT_LT(centreY, 0.9f);
    const double notRoad = bwtest::PictureChecks::Coverage(image, rect, [&](bw::Color c) {
        return bwtest::PictureChecks::Distance(c, road1) > 0.2f &&
               bwtest::PictureChecks::Distance(c, road2) > 0.2f;
    });
    EXPECT_GT(notRoad, 0.4) << "the player, not the road, fills its place in the picture";
}

}  // namespace
