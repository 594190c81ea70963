#pragma once
// An engine with an empty live scene drawn by a real GlRenderer into a 540 x 960 picture, on
// one hidden OpenGL ES 3.0 window shared by the whole test program (SDL's offscreen driver
// unless SDL_VIDEODRIVER names another). Tests skip only when no context can be made at all.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/gl/FrameImage.h"
#include "platform/render/gl/GlRenderer.h"

namespace bw {
class GlWindow;
}

namespace bwtest {

class GlFixture : public ::testing::Test {
  public:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    // The shared window, made on first use; nullptr (with the reason) when there is none.
    static bw::GlWindow* Window(std::string* reason = nullptr);

  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs `frames` frames of 1/60 s and reads back the last one.
    bw::FrameImage Draw(int frames = 1);

    bw::Engine engine;
    bw::Scene* scene = nullptr;
    std::unique_ptr<bw::GlRenderer> renderer;
};

}  // namespace bwtest
