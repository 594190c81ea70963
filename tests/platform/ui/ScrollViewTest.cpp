// Scroll views stepped frame by frame: drags, inertia, the elastic spring, clamping.

#include <cmath>
#include <vector>

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bw::test {
namespace {

// Drives a horizontal scroll view with simulated pointer input and checks where its content ends
// up. SetUp builds the view and its content for each test, Drag plays a pointer gesture one frame
// at a time, and X reads the resulting offset. The content is 1200 wide in a view of 400, so its
// offset runs from 0 at the left end to -800 at the right end; positive values lie past the left
// end. Tests that want to see dragging or the spring alone switch inertia off first, as the
// release would otherwise set the content gliding.
class ScrollViewTest : public UiTestScene {
  protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // A 400 x 400 view over a strip three times as wide, resting at its left end.
        UiRect& view = Element("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        view.Owner().AddComponent<Image>();
        view.Owner().AddComponent<RectMask>();
        // Anchored to the view's left edge with its pivot there too, so an anchored x of 0 means
        // the left ends coincide. The zero height stretches with the view.
        content = &Element("Content", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1200, 0}, &view.Owner());
        scroll = &view.Owner().AddComponent<ScrollView>();
        scroll->content = content;
        scroll->vertical = false;
        Frame();
    }
    float X() const { return content->AnchoredPosition().x; }
    // A drag of the view from its centre by `dx`, over `steps` frames.
    void Drag(float dx, int steps, bool release = true) {
        const Vec2 start{540, 960};
        Down(start);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // The last step lands exactly on `dx`. Each step gets its own frame, so `dx / steps`
            // is the distance moved per frame and sets the speed at release.
            Move(start + Vec2{dx * static_cast<float>(i) / static_cast<float>(steps), 0});
            Frame();
        }
        // Without the release the pointer stays down, which lets a test look at the content in
        // mid-drag; that test then has to call Up itself.
        if (release) {
            Up(start + Vec2{dx, 0});
            Frame();
        }
    }
    UiRect* content = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, DragsMoveTheContentWithTheFinger) {
    scroll->inertia = false;
    int begins = 0;
    int ends = 0;
    scroll->onBeginDrag.Subscribe([&](const PointerEventData&) { ++begins; });
    scroll->onEndDrag.Subscribe([&](const PointerEventData&) { ++ends; });
    Drag(-300, 6, false);
    EXPECT_NEAR(X(), -300, 1e-3f);
    Up({540 - 300, 960});
    Frame(10);
    EXPECT_NEAR(X(), -300, 1e-3f) << "no inertia: it stays";
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // The scrollable range is 1200 - 400 = 800, so 300 along it is 0.375.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 300.0f / 800.0f, 1e-4f);
}

TEST_F(ScrollViewTest, InertiaKeepsItGoingAndSlowsDown) {
    Drag(-240, 4);
    const float released = X();
    const float speed = std::abs(scroll->Velocity().x);
    EXPECT_GT(speed, 1000.0f) << "60 pixels a frame";
    std::vector<float> speeds;
    for (int i = 0; i < 10; ++i) {
        Frame();
        speeds.push_back(std::abs(scroll->Velocity().x));
    }
    EXPECT_LT(X(), released) << "it glided on";
    for (std::size_t i = 1; i < speeds.size(); ++i)
        EXPECT_LT(speeds[i], speeds[i - 1]);
    // Each second keeps decelerationRate of the speed.
    EXPECT_NEAR(speeds[9] / speeds[0], std::pow(0.135f, 9.0f / 60.0f), 1e-3f);
    scroll->StopMovement();
    const float stopped = X();
    Frame(5);
    EXPECT_EQ(X(), stopped);
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackToItsEnd) {
    scroll->inertia = false;
    Drag(200, 4, false);
    // Dragged past the left end: it follows with resistance.
    EXPECT_GT(X(), 0.0f);
    EXPECT_LT(X(), 200.0f);
    // Released where the drag ended, so the release itself adds no movement and only the spring
    // acts in the loop.
    Up({540 + 200, 960});
    float previous = X();
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_LE(X(), previous + 1e-4f);
        EXPECT_GE(X(), -1e-3f) << "it does not overshoot";
        previous = X();
    }
    EXPECT_NEAR(X(), 0, 0.05f) << "back at its end within a second";
}

TEST_F(ScrollViewTest, ClampedContentStopsAtItsEnds) {
    scroll->movementType = ScrollView::MovementType::Clamped;
    Drag(300, 3);
    EXPECT_NEAR(X(), 0, 1e-3f);
    scroll->inertia = false;
    // Far more than the range of 800: the content has to stop at its right end while the pointer
    // travels on, even beyond the screen's edge.
    Drag(-2000, 5);
    EXPECT_NEAR(X(), -800, 1e-3f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollViewTest, UnrestrictedContentGoesAnywhere) {
    scroll->movementType = ScrollView::MovementType::Unrestricted;
    scroll->inertia = false;
    Drag(300, 3);
    Frame(30);
    // 300 is past the left end, yet after half a second no spring has pulled it back.
    EXPECT_NEAR(X(), 300, 1e-3f);
}

TEST_F(ScrollViewTest, ASwitchedOffViewIgnoresDrags) {
    scroll->SetEnabled(false);
    Drag(-300, 3);
    EXPECT_EQ(X(), 0);
    scroll->SetEnabled(true);
    scroll->SetVelocity({-600, 0});
    Frame();
    EXPECT_LT(X(), 0) << "a velocity set by code moves it";
}

TEST_F(ScrollViewTest, NormalizedPositionsMapToTheContentRange) {
    scroll->SetHorizontalNormalizedPosition(0.5f);
    // 0 is the left end and 1 the right end, so a half is -0.5 * 800 = -400.
    EXPECT_NEAR(X(), -400, 1e-3f);
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_NEAR(X(), -800, 1e-3f);
    EXPECT_EQ(scroll->Velocity(), Vec2(0, 0));
}

}  // namespace
}  // namespace bw::test
