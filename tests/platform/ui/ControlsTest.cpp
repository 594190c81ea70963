// Buttons and sliders: clicks gated by interactable, listeners, tints, values and their bars.

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bw::test {
namespace {

// Drives buttons and sliders on the test scene with taps, pointer moves and frames, then looks at
// listener calls, tints, values and rects. ControlsTest makes buttons whose tint changes at once,
// and SliderTest builds a slider with its fill and handle and records each value it reports.
// Positions are screen pixels with the centre at 540, 960, where an element placed at 0, 0 sits.
class ControlsTest : public UiTestScene {
  protected:
    Button& MakeButton(const std::string& name, Vec2 position) {
        Image& image = Picture(name, position, {200, 100});
        Button& button = image.Owner().AddComponent<Button>();
        // Without a fade the new tint is complete after one frame; the fade test sets its own
        // duration.
        button.colors.fadeDuration = 0;
        return button;
    }
    Vec2 Centre() const { return {540, 960}; }
};

TEST_F(ControlsTest, ButtonsClickOnlyWhenInteractable) {
    Button& button = MakeButton("Play", {0, 0});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Tap(Centre());
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Tap(Centre());
    EXPECT_EQ(clicks, 1);
    button.Press();
    EXPECT_EQ(clicks, 1) << "code presses are gated too";

    button.interactable = true;
    // The group sits on the button's own object. Its flag and the button's both have to be true
    // for a click to count.
    auto& group = button.Owner().AddComponent<CanvasGroup>();
    group.interactable = false;
    Tap(Centre());
    EXPECT_EQ(clicks, 1) << "a locked group above";
    group.interactable = true;
    Tap(Centre());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ListenersCanBeRemovedDuringAClick) {
    Button& button = MakeButton("Buy", {0, 0});
    std::vector<int> calls;
    // Declared before the first listener, which captures it by reference. The real id is stored
    // only when the second listener is added, well before the first click reads it.
    Subscription second = 0;
    button.onClick.AddListener([&] {
        calls.push_back(1);
        // Removes a listener whose turn has not yet come in this very click. It still runs, so the
        // calls are 1, 2, 3 and not 1, 3.
        button.onClick.RemoveListener(second);
    });
    second = button.onClick.AddListener([&] { calls.push_back(2); });
    button.onClick.AddListener([&] {
        calls.push_back(3);
        // Drops all listeners, including the one that is running.
        button.onClick.RemoveAllListeners();
    });
    Tap(Centre());
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3})) << "the click that runs finishes as it began";
    Tap(Centre());
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3})) << "nothing left for the next click";
}

TEST_F(ControlsTest, TheTintFollowsTheState) {
    Button& button = MakeButton("Close", {0, 0});
    button.colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    button.colors.disabledColor = Color{0.2f, 0.2f, 0.2f, 0.5f};
    // Tint and color are separate: the button changes the tint, and the last check shows that
    // color stays as it was.
    Graphic& graphic = *button.Owner().GetComponent<Image>();
    Frame();
    EXPECT_EQ(graphic.Tint(), Color::White());
    Down(Centre());
    Frame();
    EXPECT_EQ(graphic.Tint(), button.colors.pressedColor);
    Up(Centre());
    Frame();
    EXPECT_EQ(graphic.Tint(), Color::White()) << "a touch leaves: back to normal";
    button.interactable = false;
    Frame();
    EXPECT_EQ(graphic.Tint(), button.colors.disabledColor);
    EXPECT_EQ(graphic.color, Color::White()) << "the graphic's own colour is left alone";
}

TEST_F(ControlsTest, TheMouseHighlightsWhatItHovers) {
    Button& button = MakeButton("Hover", {0, 0});
    button.colors.highlightedColor = Color{0.9f, 0.9f, 0.5f, 1};
    Graphic& graphic = *button.Owner().GetComponent<Image>();
    InputQueue::Main().PointerMove(Centre(), PointerEventData::MouseId);
    Frame();
    EXPECT_EQ(graphic.Tint(), button.colors.highlightedColor);
    // The button is 200 wide and spans x from 440 to 640, so 940 is well outside it.
    InputQueue::Main().PointerMove(Centre() + Vec2{400, 0}, PointerEventData::MouseId);
    Frame();
    EXPECT_EQ(graphic.Tint(), Color::White());
}

TEST_F(ControlsTest, TintsFadeOverTheirDuration) {
    Button& button = MakeButton("Fade", {0, 0});
    button.colors.fadeDuration = 0.1f;
    button.colors.disabledColor = Color{0, 0, 0, 1};
    Graphic& graphic = *button.Owner().GetComponent<Image>();
    Frame();
    button.interactable = false;
    // Three frames are half of the 0.1 s fade, so red should be near 0.5 on its way from 1 to 0.
    // The wide bounds leave room for how the frames are counted.
    Frame(3);  // 0.05 s
    EXPECT_GT(graphic.Tint().r, 0.2f);
    EXPECT_LT(graphic.Tint().r, 0.8f);
    // Nine frames make 0.15 s, past the end of the fade, so the colour must be exact.
    Frame(6);
    EXPECT_EQ(graphic.Tint(), Color(0, 0, 0, 1));
}

class SliderTest : public UiTestScene {
  protected:
    void SetUp() override {
        // The base SetUp has to come first, since the elements below are placed in its scene.
        UiTestScene::SetUp();
        // The bar is 400 wide around the centre and so runs from x 340 to 740. The slider tests
        // work out their positions from that.
        UiRect& bar = Element("Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
        bar.Owner().AddComponent<Image>();
        UiRect& fillArea = Element("FillArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &bar.Owner());
        fill = &Element("Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &fillArea.Owner());
        UiRect& handleArea =
            Element("HandleArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &bar.Owner());
        // Anchored to the left edge at full height and 20 wide; the slider moves it by its
        // anchors.
        handle = &Element("Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}, &handleArea.Owner());
        handle->Owner().AddComponent<Image>();
        slider = &bar.Owner().AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->colors.fadeDuration = 0;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    UiRect* fill = nullptr;
    UiRect* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValuesMoveTheFillAndTheHandle) {
    // A quarter of 400 pixels gives a fill 100 wide and a handle centre at 340 + 100 = 440.
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->AnchorMax(), Vec2(0.25f, 1));
    EXPECT_NEAR(fill->ScreenRect().width, 100, 1e-3f);
    EXPECT_NEAR(handle->Node().Position().x, 540 - 200 + 100, 1e-3f);

    slider->SetValue(2.0f);
    EXPECT_EQ(slider->Value(), 1.0f) << "clamped";
    // Setting the value it already has adds no second report.
    slider->SetValue(1.0f);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f})) << "one report per change";

    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_NEAR(fill->ScreenRect().width, 200, 1e-3f);

    // The range is changed through plain fields, and the next SetValue applies it: 3.4 becomes 3,
    // which is 0.3 of the range 0 to 10.
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->Value(), 3.0f);
    EXPECT_NEAR(slider->NormalizedValue(), 0.3f, 1e-6f);

    slider->direction = Slider::Direction::RightToLeft;
    // Writing direction alone is not relied on to move the bars, so the refresh is asked for. At
    // 0.3 from the right the fill spans 0.7 to 1.
    slider->UpdateVisuals();
    EXPECT_EQ(fill->AnchorMin(), Vec2(0.7f, 0));
    EXPECT_EQ(fill->AnchorMax(), Vec2(1, 1));
}

TEST_F(SliderTest, PointerSetsTheValueWhereItPresses) {
    // The press is at x 640, which is 300 of 400 pixels along the bar, hence 0.75. The move to 440
    // gives 0.25.
    Down({540 - 200 + 300, 960});
    Frame();
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    Move({540 - 200 + 100, 960});
    Frame();
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f) << "no drag threshold for sliders";
    Up({540 - 200 + 100, 960});
    Frame();
    slider->interactable = false;
    // A tap on the right end would give 1 if the slider still took input.
    Tap({540 + 200, 960});
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
}

}  // namespace
}  // namespace bw::test
