// The development scene drawn whole: something real on screen, in the colours it was built with.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/platform/render/gl/GlFixture.h"
#include "tests/platform/render/gl/PictureChecks.h"
#include "tests/platform/render/gl/TestScene.h"

namespace {

using bwtest::PictureChecks;
using bwtest::Region;

class DevelopmentSceneTest : public bwtest::GlFixture {};

TEST_F(DevelopmentSceneTest, DrawsACourseUnderASkyWithItsUi) {
    bwtest::TestScene::Build(*scene);
    const bw::FrameImage frame = Draw(60);
    if (const char* folder = std::getenv("BW_RENDER_TEST_PICTURES")) {
        frame.SavePng(std::string(folder) + "/development_scene.png");
    }
    EXPECT_FALSE(PictureChecks::IsBlank(frame));
    EXPECT_GT(PictureChecks::ColourCoverage(frame, Region::LowerHalf(),
                                            bw::Color::Hex(bwtest::TestScene::Road), 0.2f),
              0.1);
}

TEST_F(DevelopmentSceneTest, ThePlayerIsSeenWhereTheCameraPutsIt) {
    const bwtest::TestScene parts = bwtest::TestScene::Build(*scene);
    const bw::FrameImage frame = Draw(10);
    const bwtest::PixelRect player =
        PictureChecks::RegionOf(*parts.camera, parts.player->WorldBounds(), frame);
    ASSERT_FALSE(player.Empty());
    // Near the middle of the picture, as a chase camera keeps it.
    const float width = static_cast<float>(frame.Width());
    EXPECT_NEAR(static_cast<float>(player.x0 + player.x1) * 0.5f, width * 0.5f, width * 0.1f);
    // Its purple, lit and shaded, fills a good part of its box.
    auto purple = [](bw::Color c) { return c.b > c.g + 0.15f && c.r > c.g + 0.05f; };
    EXPECT_GT(PictureChecks::Coverage(frame, player, purple), 0.3);
    EXPECT_LT(PictureChecks::Coverage(frame, Region{0, 0, 1, 0.15f}, purple), 0.01) << "and not in the sky";
}

}  // namespace
