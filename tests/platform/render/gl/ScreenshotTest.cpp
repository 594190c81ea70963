// Screenshots: the drawn frame written as PNG reads back as the same picture; files that
// cannot be written or read give a clear error.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/Camera.h"
#include "tests/platform/render/gl/GlFixture.h"
#include "tests/platform/render/gl/PictureChecks.h"
#include "tests/platform/render/gl/TestScene.h"
#include "tests/support/TempFolder.h"

namespace {

class ScreenshotTest : public bwtest::GlFixture {};

TEST_F(ScreenshotTest, SavedPngReadsBackAsTheFrame) {
    bwtest::TestScene::Build(*scene);
    const bw::FrameImage frame = Draw(5);
    bwtest::TempFolder folder;
    // No Draw comes between the returned frame and this save, so the file must hold the very same
    // picture; that is what lets the pixels be compared exactly below.
    renderer->SaveScreenshot(folder / "frame.png");
    const bw::FrameImage read = bw::FrameImage::LoadPng(folder / "frame.png");
    ASSERT_EQ(read.Width(), Width);
    ASSERT_EQ(read.Height(), Height);
    EXPECT_EQ(read.Pixels(), frame.Pixels());
    // Two empty pictures would also compare equal, so this makes sure the scene was really drawn.
    EXPECT_FALSE(bwtest::PictureChecks::IsBlank(read));
}

TEST_F(ScreenshotTest, FilesThatCannotBeWrittenOrReadGiveAClearError) {
    bwtest::TempFolder folder;
    scene->CreateObject("Camera").AddComponent<bw::Camera>();
    Draw();
    try {
        // The folder "missing" is never created, so the write has nowhere to go; FAIL is reached
        // only if no exception comes.
        renderer->SaveScreenshot(folder / "missing" / "frame.png");
        FAIL() << "no error";
    } catch (const bw::ImageFileError& error) {
        EXPECT_NE(std::string(error.what()).find("missing/frame.png"), std::string::npos) << error.what();
    }
    EXPECT_THROW(bw::FrameImage::LoadPng(folder / "none.png"), bw::ImageFileError);
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before
    // LoadPng opens the file.
    std::ofstream(folder / "broken.png") << "not a picture";
    EXPECT_THROW(bw::FrameImage::LoadPng(folder / "broken.png"), bw::ImageFileError);
    EXPECT_THROW(bw::FrameImage().SavePng(folder / "empty.png"), bw::ImageFileError);
}

}  // namespace
