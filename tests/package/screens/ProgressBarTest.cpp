// The game screen's segmented level progress bar: segments laid out once across the bar's
// width, and progress counted in segments.

#include <gtest/gtest.h>

#include <vector>

#include "package/screens/ProgressBar.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

using Packages::Scripts::Runtime::Screens::GameScreen::ProgressBar;

// A bar with one authored segment: a slider with a fill rectangle.
class ProgressBarTest : public ::testing::Test {
  protected:
    ProgressBarTest() {
        // The bar is switched off while it is put together, because switching on is what lists the
        // main slider. Otherwise the component could start before SetMainSlider() has given it
        // one.
        barObject.SetActive(false);
        // The width of 60 gets replaced when the segments are laid out; the height of 24 is kept.
        segment.Owner().GetComponent<bw::UiRect>()->SetSizeDelta({60, 24});
        segment.fillRect = &s.AddRect(segment.Owner(), "Fill");
        bar = &barObject.AddComponent<ProgressBar>();
        bar->SetMainSlider(&segment);
        barObject.SetActive(true);
    }

    std::vector<float> Values() const {
        std::vector<float> values;
        for (const auto& slider : bar->SlidersList())
            values.push_back(slider->Value());
        return values;
    }

    // Members are initialised in the order they are declared, and each of the next three is built
    // from the one before it, so this order must stay. The constructor body runs after them all.
    bwtest::package::ScreenTestScene s;
    bw::SceneObject& screen = s.AddScreen("GameScreen");
    bw::SceneObject& barObject = s.AddRect(screen, "LevelProgress", {0, 800}, {300, 40}).Owner();
    bw::Slider& segment = s.AddRect(barObject, "Segment").Owner().AddComponent<bw::Slider>();
    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, SwitchingOnListsTheMainSliderOnce) {
    ASSERT_EQ(bar->SlidersList().size(), 1u);
    EXPECT_EQ(bar->SlidersList()[0].Get(), &segment);
    EXPECT_EQ(bar->RectSlidersList()[0].Get(), segment.Owner().GetComponent<bw::UiRect>());

    // The game screen's presets switch the bar off and on again between layouts.
    barObject.SetActive(false);
    // Switching on a second time must not add the slider again, or one segment would count as two.
    barObject.SetActive(true);
    EXPECT_EQ(bar->SlidersList().size(), 1u);
}

TEST_F(ProgressBarTest, SegmentsFillTheBarSideBySideAndOnlyTheFirstCallCounts) {
    bar->SetSliderCount(3);
    s.Frame();

    ASSERT_EQ(bar->RectSlidersList().size(), 3u);
    ASSERT_EQ(bar->SlidersList().size(), 3u);
    EXPECT_EQ(bar->BarCount(), 3);
    // A width of 300 shared by 3 segments gives 100 each. Positions are centres measured from the
    // middle of the bar: -150 + 50 = -100, then 0 and 100.
    const float expectedX[] = {-100, 0, 100};
    for (std::size_t n = 0; n < 3; ++n) {
        const bw::UiRect& rect = *bar->RectSlidersList()[n];
        SCOPED_TRACE(n);
        EXPECT_EQ(rect.Node().Parent(), &barObject.Node());
        EXPECT_TRUE(rect.Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(rect.Node().LocalPosition().x, expectedX[n]);
        EXPECT_FLOAT_EQ(rect.Node().LocalPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(rect.Size().x, 100.0f);
        EXPECT_FLOAT_EQ(rect.Size().y, 24.0f) << "the height is kept";
        EXPECT_EQ(rect.Node().LocalScale(), (bw::Vec3{1, 1, 1}));
        // The two lists run in parallel: the same index gives the slider and the rectangle of one
        // segment.
        EXPECT_EQ(bar->SlidersList()[n]->Owner().GetComponent<bw::UiRect>(), &rect);
    }
    // Each copy is a whole segment with its own fill.
    EXPECT_NE(bar->SlidersList()[1].Get(), &segment);
    // The copy's fill must lie inside the copy. If it still pointed at the first segment's fill,
    // all the segments would move the same rectangle.
    ASSERT_TRUE(bar->SlidersList()[2]->fillRect);
    EXPECT_TRUE(bar->SlidersList()[2]->fillRect->Node().IsChildOf(bar->SlidersList()[2]->Node()));

    // A second count is ignored altogether; otherwise the segments would now be 300 / 5 = 60 wide.
    bar->SetSliderCount(5);
    s.Frame();
    EXPECT_EQ(bar->BarCount(), 3);
    EXPECT_EQ(bar->SlidersList().size(), 3u);
    EXPECT_EQ(barObject.Node().ChildCount(), 3u);
    EXPECT_FLOAT_EQ(bar->RectSlidersList()[2]->Node().LocalPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(bar->RectSlidersList()[2]->Size().x, 100.0f);
}

TEST_F(ProgressBarTest, ProgressIsCountedInSegments) {
    bar->SetSliderCount(3);
    struct Case {
        float value;
        std::vector<float> expected;
    };
    // Segment i, counted from 0, shows the value minus i, held between 0 and 1: 2.5 gives 1, 1 and
    // 0.5. The order of the cases also makes the bar go down again.
    const Case cases[] = {
        {0.4f, {0.4f, 0, 0}}, {5, {1, 1, 1}}, {2.5f, {1, 1, 0.5f}}, {1, {1, 0, 0}}, {0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->UpdateProgressValue(c.value);
        const std::vector<float> values = Values();
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_FLOAT_EQ(values[i], c.expected[i]) << i;
        // The value comes back as it was given: 5 stays 5, although three full segments show only
        // 3.
        EXPECT_FLOAT_EQ(bar->GetCurrentValue(), c.value);
        // The first "С" of "Сurrent" is a Cyrillic letter here, so this is a different method from
        // the one above. Both return the same value.
        EXPECT_FLOAT_EQ(bar->GetСurrentValue(), c.value);
    }
}

TEST_F(ProgressBarTest, SegmentsCanBeBuiltBeforeTheBarWasEverSwitchedOn) {
    bw::SceneObject& hidden = s.AddRect(screen, "HiddenBar", {0, 0}, {300, 40}).Owner();
    hidden.SetActive(false);
    bw::Slider& first = s.AddRect(hidden, "Segment").Owner().AddComponent<bw::Slider>();
    auto& late = hidden.AddComponent<ProgressBar>();
    late.SetMainSlider(&first);
    late.SetMaxWidth(200);

    // The bar has never been switched on, so its slider list has not been filled that way; this
    // call has to put the first segment in itself.
    late.SetSliderCount(2);
    ASSERT_EQ(late.SlidersList().size(), 2u);
    EXPECT_EQ(late.SlidersList()[0].Get(), &first);
    hidden.SetActive(true);
    EXPECT_EQ(late.SlidersList().size(), 2u);
    // The maximum width of 200 is used, not the rectangle's 300: two segments of 100 have their
    // centres at -50 and 50, where 300 would give -75 and 75.
    EXPECT_FLOAT_EQ(late.RectSlidersList()[0]->Node().LocalPosition().x, -50.0f);
    EXPECT_FLOAT_EQ(late.RectSlidersList()[1]->Node().LocalPosition().x, 50.0f);

    late.UpdateProgressValue(1.25f);
    EXPECT_FLOAT_EQ(late.SlidersList()[0]->Value(), 1.0f);
    EXPECT_FLOAT_EQ(late.SlidersList()[1]->Value(), 0.25f);
}

}  // namespace
