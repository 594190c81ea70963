#include <gtest/gtest.h>

#include "tests/app/screens/ScreensScene.h"

namespace screenstest {
namespace {

TEST(ScreenSetTest, BuildsInAScene) {
    ScreensScene s;
    EXPECT_TRUE(s.set.provider);
}

}  // namespace
}  // namespace screenstest
