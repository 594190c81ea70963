#pragma once
// An engine with one empty live scene, stepped by the test at 60 frames a second.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace bwtest {

class SceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.Scenes().Register("Test", [](bw::Scene&) {});
        engine.Scenes().LoadNow("Test");
        scene = engine.ActiveScene();
    }
    void Frames(int count) { engine.RunFrames(count, 1.0f / 60.0f); }

    bw::Engine engine;
    bw::Scene* scene = nullptr;
};

}  // namespace bwtest
