// The window's pure parts: the emulated notch as the window is resized, and mouse and touch
// turned into raw pointer input.

#include <gtest/gtest.h>

#include "app/window/PointerTranslator.h"
#include "app/window/SafeAreaEmulation.h"

namespace {

using bw::Rectangle;
using bw::Vec2;

// Feeds fixed inputs to two classes and compares the results with numbers worked out by hand. The
// safe area is a pure question: window size and pixel ratio in, rectangle in pixels out. The
// pointer tests share a fixture whose translator writes to a queue; they send window events, then
// take the queue once and check the entries in order. What the translator drops shows up only as a
// shorter list, so the expected sizes matter as much as the contents.
TEST(SafeAreaEmulationTest, KeepsItsDistancesToTheEdgesAsTheWindowChanges) {
    struct Case {
        Vec2 window;
        float ratio;
        Rectangle expected;
    };
    // A notch of 60 points at the top and a bar of 30 at the bottom of a 540 x 960 window.
    const app::SafeAreaEmulation notch({0, 30, 540, 870}, {540, 960});
    // The margins below and above stay 30 and 60 points: a height of 1200 leaves 1200 - 30 - 60 =
    // 1110, and a ratio of 2 doubles each number after that. At a height of 80 the margins need
    // 90, so the result stops at 0 instead of going negative.
    const Case cases[] = {
        {{540, 960}, 1, {0, 30, 540, 870}},
        {{600, 1200}, 1, {0, 30, 600, 1110}},
        {{540, 960}, 2, {0, 60, 1080, 1740}},
        {{540, 80}, 1, {0, 30, 540, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notch.For(c.window, c.ratio), c.expected)
            << c.window.x << "x" << c.window.y << " @" << c.ratio;
    }
    // This area sticks out of its window on all four sides, so no margin may become negative.
    const app::SafeAreaEmulation outside({-20, -20, 600, 2000}, {540, 960});
    EXPECT_EQ(outside.For({540, 960}, 1), (Rectangle{0, 0, 540, 960})) << "cut to the window";
}

class PointerTranslatorTest : public ::testing::Test {
  protected:
    // Two pixels per point and a screen 1920 pixels high; the mouse positions expected below rest
    // on both.
    void SetUp() override { pointers.SetScreen(2.0f, 1920.0f); }
    // Declared before the translator, which is built from a reference to it, so the queue is
    // constructed first and destroyed last.
    bw::InputQueue queue;
    app::PointerTranslator pointers{queue};
};

TEST_F(PointerTranslatorTest, MouseIsPointerMinusOneInPixelsFromTheLowerLeft) {
    pointers.MouseDown({10, 20}, 1);
    pointers.MouseMove({30, 40});
    pointers.MouseUp({30, 40}, 1);
    pointers.MouseUp({30, 40}, 3);  // its press happened outside the window
    pointers.MouseDown({5, 5}, 3);
    const auto input = queue.Take();
    // Five calls give four entries, because a release without a press is dropped.
    ASSERT_EQ(input.size(), 4u);
    EXPECT_EQ(input[0].kind, bw::PointerInput::Kind::Down);
    // The point (10, 20) doubles to (20, 40), and y is then measured from the bottom: 1920 - 40 =
    // 1880.
    EXPECT_EQ(input[0].position, (Vec2{20, 1880}));
    EXPECT_EQ(input[1].kind, bw::PointerInput::Kind::Move);
    EXPECT_EQ(input[1].position, (Vec2{60, 1840}));
    EXPECT_EQ(input[2].kind, bw::PointerInput::Kind::Up);
    EXPECT_EQ(input[3].button, bw::PointerButton::Right);
    for (const auto& p : input)
        EXPECT_EQ(p.pointerId, bw::PointerEventData::MouseId);
}

TEST_F(PointerTranslatorTest, FingersTakeTheLowestFreeIdWhileTheyAreDown) {
    // Finger positions are fractions of this size with y downwards: (0.25, 0.75) gives x = 270 and
    // y = 1920 - 1440 = 480.
    const Vec2 drawable{1080, 1920};
    pointers.FingerDown(500, {0.5f, 0.5f}, drawable);
    pointers.FingerDown(501, {0.25f, 0.75f}, drawable);
    pointers.FingerUp(500, {0.5f, 0.5f}, drawable);
    // Finger 500 has just given back id 0, so 502 gets 0 while 501 keeps 1.
    pointers.FingerDown(502, {0.1f, 0.1f}, drawable);
    pointers.FingerMove(999, {0, 0}, drawable);  // never went down
    pointers.FingerMove(501, {0.3f, 0.75f}, drawable);
    const auto input = queue.Take();
    ASSERT_EQ(input.size(), 5u);
    EXPECT_EQ(input[0].pointerId, 0);
    EXPECT_EQ(input[0].position, (Vec2{540, 960}));
    EXPECT_EQ(input[1].pointerId, 1);
    EXPECT_EQ(input[1].position, (Vec2{270, 480}));
    EXPECT_EQ(input[2].kind, bw::PointerInput::Kind::Up);
    EXPECT_EQ(input[2].pointerId, 0);
    EXPECT_EQ(input[3].pointerId, 0) << "the freed id is taken again";
    EXPECT_EQ(input[4].kind, bw::PointerInput::Kind::Move);
    EXPECT_EQ(input[4].pointerId, 1);
    EXPECT_EQ(pointers.FingersDown(), 2);
}

TEST_F(PointerTranslatorTest, LosingThePointersCancelsWhatIsDown) {
    pointers.FingerDown(7, {0.5f, 0.5f}, {1080, 1920});
    pointers.MouseDown({1, 1}, 1);
    // Drops the two presses, so that what is taken below comes from the cancelling alone.
    queue.Clear();
    pointers.CancelAll();
    const auto input = queue.Take();
    ASSERT_EQ(input.size(), 2u);
    for (const auto& p : input)
        EXPECT_EQ(p.kind, bw::PointerInput::Kind::Cancel);
    EXPECT_EQ(pointers.FingersDown(), 0);
    pointers.MouseUp({1, 1}, 1);
    // Take has emptied the queue, so a release let through would be the only thing in it.
    EXPECT_TRUE(queue.Empty()) << "the cancelled press has no release";
}

}  // namespace
