// The development scene drawn whole: something real on screen, in the colours it was built with.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/platform/render_gl/GlFixture.h"
#include "tests/platform/render_gl/PictureChecks.h"
#include "tests/platform/render_gl/TestScene.h"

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

}  // namespace
