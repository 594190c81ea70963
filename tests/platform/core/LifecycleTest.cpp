#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

TEST(Smoke, Builds) {
    bw::Engine engine;
    engine.Scenes().Register("S", [](bw::Scene& s) { s.CreateObject("a"); });
    engine.Scenes().LoadNow("S");
    engine.RunFrames(3);
    EXPECT_NE(engine.ActiveScene()->Find("a"), nullptr);
}
