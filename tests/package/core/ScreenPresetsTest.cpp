// Layout presets played on a live screen: the variant for the advert state, start delays and
// positions, glides with their easing, elements already on, hiding, and the authoring
// commands that list a screen's elements.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "package/core/ScreenPresetsChangerImpl.h"
#include "package/core/ScreenStatePreset.h"
#include "package/core/ScreenStateReaderMono.h"
#include "platform/core/Time.h"
#include "tests/package/core/support/FakeScreenAds.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

using bwtest::package::ElementSetup;
using Packages::Scripts::Runtime::ScreenPreset::ScreenPresetsChangerImpl;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset;

// Records an element's anchored position at every physics step (before the glides of that
// step move it), so each recorded step shows one move of a glide.
class StepRecorder : public bw::Behaviour {
    BW_COMPONENT(StepRecorder)
  public:
    // Stays empty until the test sets it; steps before that record nothing.
    bw::Ref<bw::UiRect> element;
    std::vector<bw::Vec2> positions;
    void OnPhysicsStep() override {
        if (element) positions.push_back(element->AnchoredPosition());
    }
};

// The member order matters: the screen is created from the scene and the changer takes the
// adverts, so both sources are declared first. At teardown the changer goes before the scene does.
class ScreenPresetsTest : public ::testing::Test {
  protected:
    // A hidden element of the screen at `position`.
    bw::UiRect& Hidden(const std::string& name, bw::Vec2 position = {0, 0}) {
        // Most tests start from an element that is off, because a preset leaves the place of an
        // element that is already on untouched.
        bw::UiRect& rect = s.AddRect(screen, name, position);
        rect.Owner().SetActive(false);
        return rect;
    }
    // The time of the first frame at or after `seconds` from now, stepping frames of `dt`.
    void RunUntil(double seconds, float dt = bw::Engine::DefaultStep) {
        // The target counts from StartClock, not from this call, so the time already passed is
        // subtracted. After RunUntil(0.45), RunUntil(0.5) runs only about 0.05 s more, and a test
        // has to give its times in rising order.
        s.RunFor(seconds - (bw::Time::Now() - t0), dt);
    }
    void StartClock() { t0 = bw::Time::Now(); }

    bwtest::package::ScreenTestScene s;
    std::shared_ptr<bwtest::package::FakeScreenAds> ads = std::make_shared<bwtest::package::FakeScreenAds>();
    ScreenPresetsChangerImpl changer{ads};
    bw::SceneObject& screen = s.AddScreen("StartScreen");
    double t0 = 0;
};

TEST_F(ScreenPresetsTest, TheVariantIsChosenByAdvertReadinessEachTimeThePresetIsShown) {
    bw::UiRect& adsButton = Hidden("ButtonGetX");
    bw::UiRect& next = Hidden("ButtonNextLevel");
    auto preset = s.AddPreset(screen, "ScreenPresetFinalMain");
    // Both variants list the same two elements and differ only in the adverts button, which the
    // second one lists as off. The button's state therefore tells which variant was played.
    ScreenStatePreset& withAds = preset.Variant(true).Element(adsButton).Element(next).Preset();
    ScreenStatePreset& withoutAds =
        preset.Variant(false).Element(adsButton, ElementSetup().Off()).Element(next).Preset();
    // With false as the second argument the preset only becomes the active one, and
    // ShowActivePreset has to play it. Tests that pass true here see it shown without that call.
    changer.SetActivePreset(&preset.Object(), false, true);

    struct Step {
        bool advertReady;
        ScreenStatePreset* expected;
        bool adsButtonOn;
    };
    // The third step repeats the first, to show that the choice is made anew at each show and that
    // a button switched off by one variant comes back with the other.
    for (const Step step :
         {Step{true, &withAds, true}, Step{false, &withoutAds, false}, Step{true, &withAds, true}}) {
        // Readiness has to be set before the show, since the variant is picked there. The frame
        // after it is needed because even a start time of 0 waits for the next frame.
        ads->SetRewardLoaded(step.advertReady);
        changer.ShowActivePreset();
        s.Frame();
        EXPECT_EQ(preset.Reader().IsLoadAds(), step.advertReady);
        EXPECT_EQ(preset.Reader().ActivePreset(), step.expected) << "advert ready " << step.advertReady;
        EXPECT_EQ(adsButton.Owner().ActiveSelf(), step.adsButtonOn) << "advert ready " << step.advertReady;
        EXPECT_TRUE(next.Owner().ActiveSelf());
    }
}

TEST_F(ScreenPresetsTest, AnElementAppearsAfterItsStartTimeAtItsStartPosition) {
    bw::UiRect& late = Hidden("Late", {40, 40});
    bw::UiRect& soon = Hidden("Soon", {10, 10});
    auto preset = s.AddPreset(screen, "Preset");
    // Late has its own place at {40, 40} and a different start position, so the move is visible.
    // Soon has no setup, which means a start time of 0 and no change of place.
    preset.Variant().Element(late, ElementSetup().StartAfter(0.5f).StartAt({0, -300})).Element(soon);
    changer.SetActivePreset(&preset.Object(), false, true);

    StartClock();
    changer.ShowActivePreset();
    EXPECT_EQ(late.AnchoredPosition(), (bw::Vec2{0, -300})) << "placed before it becomes visible";
    EXPECT_FALSE(late.Owner().ActiveSelf());
    EXPECT_FALSE(soon.Owner().ActiveSelf()) << "a start time of 0 still waits for the next frame";
    s.Frame();
    EXPECT_TRUE(soon.Owner().ActiveSelf());
    EXPECT_EQ(soon.AnchoredPosition(), (bw::Vec2{10, 10})) << "no start position set";
    // The pair 0.45 and 0.5 brackets the start time: still off just before it, on at the first
    // frame that reaches it.
    RunUntil(0.45);
    EXPECT_FALSE(late.Owner().ActiveSelf());
    RunUntil(0.5);
    EXPECT_TRUE(late.Owner().ActiveSelf());
    EXPECT_EQ(late.AnchoredPosition(), (bw::Vec2{0, -300}));
}

// Each step's time counts from the begin of the step before it, so 0.2 and 0.3 start the glides at
// 0.2 s and at 0.2 + 0.3 = 0.5 s.
TEST_F(ScreenPresetsTest, GlideStepsBeginAfterTheSumOfTheirTimes) {
    bw::UiRect& panel = Hidden("Panel");
    auto preset = s.AddPreset(screen, "Preset");
    // The first step glides right only, the second up only.
    preset.Variant().Element(panel, ElementSetup().Step(0.2f, {1000, 0}).Step(0.3f, {0, 1000}));
    changer.SetActivePreset(&preset.Object(), false, true);

    StartClock();
    changer.ShowActivePreset();
    // Frames of 0.01 s make the checks at 0.18 and 0.2, and at 0.48 and 0.5, about two frames
    // apart, close enough to pin down when each glide begins.
    RunUntil(0.18, 0.01f);
    EXPECT_EQ(panel.AnchoredPosition(), (bw::Vec2{0, 0}));
    RunUntil(0.2, 0.01f);
    EXPECT_GT(panel.AnchoredPosition().x, 0.0f) << "the first glide began at 0.2 s";
    RunUntil(0.48, 0.01f);
    // Exactly zero, since the first glide must not touch y and the second has not begun.
    EXPECT_EQ(panel.AnchoredPosition().y, 0.0f);
    RunUntil(0.5, 0.01f);
    EXPECT_GT(panel.AnchoredPosition().y, 0.0f) << "the second glide began at 0.5 s";
    // Both run side by side: the first keeps pulling right while the second pulls up.
    const float x = panel.AnchoredPosition().x;
    s.Frame(3, 0.02f);
    // Says only that x still changes once the second glide runs, not by how much or in which
    // direction.
    EXPECT_NE(panel.AnchoredPosition().x, x);
}

TEST_F(ScreenPresetsTest, TheGlideEasesOutByAGrowingShareOfTheRemainingDistance) {
    bw::UiRect& panel = Hidden("Panel");
    auto preset = s.AddPreset(screen, "Preset");
    preset.Variant().Element(panel, ElementSetup().Step(0.0f, {1000, 0}));
    // Placed on the canvas object and not on the panel, because the panel is still off at this
    // point.
    auto& recorder = s.CanvasObject().AddComponent<StepRecorder>();
    recorder.element = &panel;
    changer.SetActivePreset(&preset.Object(), false, true);
    changer.ShowActivePreset();
    s.RunFor(8.0);

    // Each recorded step is one move; the share of the remaining distance it covered:
    // 0.01, 0.02, ... 0.10, then 0.11 for good (the factor passes 0.1 in float arithmetic
    // only after its tenth increase).
    std::vector<float> xs{0.0f};
    for (const bw::Vec2& p : recorder.positions) {
        // Steps with an unchanged x are dropped, both those before the glide begins and those
        // after it stops. Each neighbouring pair in xs is then one real move.
        if (p.x != xs.back()) xs.push_back(p.x);
    }
    // An assertion and not an expectation, because the loop below indexes up to xs[29] and must
    // not run on a shorter list.
    ASSERT_GT(xs.size(), 30u);
    for (std::size_t k = 1; k < 30; ++k) {
        // The move divided by the distance left before it. A first move of 0.01 goes from 0 to 10;
        // the second covers 0.02 of the remaining 990, which is 19.8, and ends at 29.8.
        const float share = (xs[k] - xs[k - 1]) / (1000.0f - xs[k - 1]);
        const float expected = k <= 10 ? 0.01f * static_cast<float>(k) : 0.11f;
        EXPECT_NEAR(share, expected, 2e-4f) << "step " << k;
    }
    // It stops within 1 unit of the target without snapping onto it, and then stays.
    const float last = panel.AnchoredPosition().x;
    EXPECT_LE(1000.0f - last, 1.0f);
    EXPECT_GT(1000.0f - last, 0.0f);
    EXPECT_EQ(panel.AnchoredPosition().y, 0.0f);
    // Exact equality after another second shows that the glide has ended and is not merely
    // creeping on by tiny amounts.
    s.RunFor(1.0);
    EXPECT_EQ(panel.AnchoredPosition().x, last);
}

TEST_F(ScreenPresetsTest, TheEasingFollowsTheVariantsSpeeds) {
    bw::UiRect& panel = Hidden("Panel");
    auto preset = s.AddPreset(screen, "Preset");
    preset.Variant().Speeds(0.5f, 0.5f, 0.1f).Element(panel, ElementSetup().Step(0.0f, {1000, 0}));
    changer.SetActivePreset(&preset.Object(), false, true);
    changer.ShowActivePreset();
    // The first frame switches the panel on. How many physics steps fall into the two frames is
    // left open, so one, two or three moves are accepted below.
    s.Frame(2);
    // Half of the distance per step: 500, 750, 875, ...
    const float x = panel.AnchoredPosition().x;
    // Halves of 1000 are exact in float arithmetic, so plain equality works here: 500, then 500 +
    // 250, then 750 + 125.
    EXPECT_TRUE(x == 500.0f || x == 750.0f || x == 875.0f) << x;
    s.RunFor(1.0);
    // Ten halvings leave 1000 / 1024, just under the allowed distance of 1.
    EXPECT_NEAR(panel.AnchoredPosition().x, 1000.0f, 1.0f);
}

TEST_F(ScreenPresetsTest, AnElementAlreadyOnKeepsItsPlaceAndItsRunningGlide) {
    bw::UiRect& shown = s.AddRect(screen, "AlreadyOn", {50, 50});
    bw::UiRect& gliding = Hidden("Gliding");
    auto preset = s.AddPreset(screen, "Preset");
    // Both elements get the same setup, so the only difference between them is whether they were
    // on when the preset was shown.
    const ElementSetup setup = ElementSetup().StartAt({0, -300}).Step(0.0f, {1000, -300});
    preset.Variant().Element(shown, setup).Element(gliding, setup);
    auto& recorder = s.CanvasObject().AddComponent<StepRecorder>();
    recorder.element = &gliding;
    changer.SetActivePreset(&preset.Object(), false, true);

    changer.ShowActivePreset();
    // Long enough for the share of the gliding element to have grown to its settled 0.11, which
    // the second half of the test depends on.
    s.RunFor(0.5);
    EXPECT_EQ(shown.AnchoredPosition(), (bw::Vec2{50, 50})) << "not moved, not glided";

    // Shown again mid-glide: not put back, and still one glide at its settled pace of 0.11
    // (a second glide would add its own share on every step).
    const float before = gliding.AnchoredPosition().x;
    ASSERT_GT(before, 0.0f);
    // By now the gliding element is on as well, so the rule for elements already on applies to it
    // too: its start position of {0, -300} must not be set again.
    changer.ShowActivePreset();
    EXPECT_EQ(gliding.AnchoredPosition().x, before);
    const std::size_t from = recorder.positions.size();
    s.RunFor(0.2);
    // The loop compares each sample with the one before it, so it starts at from + 1. This
    // assertion guarantees it at least five shares to check.
    ASSERT_GT(recorder.positions.size(), from + 5);
    for (std::size_t k = from + 1; k < recorder.positions.size(); ++k) {
        const float previous = recorder.positions[k - 1].x;
        const float share = (recorder.positions[k].x - previous) / (1000.0f - previous);
        // Two glides of 0.11 on the same step would cover 1 - 0.89 * 0.89, about 0.21 of the
        // distance, far outside the tolerance.
        EXPECT_NEAR(share, 0.11f, 2e-3f) << "step " << k - from;
    }
}

TEST_F(ScreenPresetsTest, SwitchingPresetsAndHidingCoverEveryPresetShownSoFar) {
    bw::UiRect& title = Hidden("TextPause");
    bw::UiRect& continueButton = Hidden("ButtonContinue");
    bw::UiRect& question = Hidden("TextWantToExit");
    auto pause = s.AddPreset(screen, "ScreenPresetPause");
    pause.Variant().Element(title).Element(continueButton);
    auto restart = s.AddPreset(screen, "ScreenPresetRestart");
    // The title is in both presets, on in the first and off in the second. The switch therefore
    // has to turn off an element that the previous preset had turned on.
    restart.Variant().Element(question).Element(title, ElementSetup().Off());
    bw::SceneObject& noReader = s.AddStretched(screen, "NotAPreset").Owner();

    changer.SetActivePreset(&pause.Object(), true, true);
    s.Frame();
    EXPECT_TRUE(title.Owner().ActiveSelf());
    EXPECT_TRUE(continueButton.Owner().ActiveSelf());

    changer.SetActivePreset(&noReader, true, true);
    EXPECT_EQ(changer.ActivePresetGo(), &pause.Object()) << "an object without a reader is ignored";

    changer.SetActivePreset(&restart.Object(), true, true);
    s.Frame();
    EXPECT_FALSE(pause.Object().ActiveSelf());
    EXPECT_TRUE(restart.Object().ActiveSelf());
    EXPECT_TRUE(question.Owner().ActiveSelf());
    EXPECT_FALSE(title.Owner().ActiveSelf()) << "listed as off in the restart preset";

    // Returning to the first preset makes it the active one again while the restart preset has
    // already been shown, which is the state the hide below is tested from.
    changer.SetActivePreset(&pause.Object(), true, true);
    EXPECT_EQ(changer.RegisteredPresets().size(), 2u) << "each preset registered once";
    s.Frame();
    changer.HideActivePreset();
    // The question is listed only by the restart preset, which is not active at this point, so the
    // hide is not judged by the active preset's elements alone.
    for (bw::UiRect* element : {&title, &continueButton, &question}) {
        EXPECT_FALSE(element->Owner().ActiveSelf()) << element->Owner().Name();
    }
    EXPECT_FALSE(pause.Object().ActiveSelf());
    EXPECT_FALSE(restart.Object().ActiveSelf());
}

TEST_F(ScreenPresetsTest, HidingBeforeTheStartTimeCancelsTheAppearanceAndTheGlide) {
    bw::UiRect& late = Hidden("Late");
    auto preset = s.AddPreset(screen, "Preset");
    preset.Variant().Element(late, ElementSetup().StartAfter(0.5f).Step(0.6f, {500, 0}));
    changer.SetActivePreset(&preset.Object(), true, true);
    // The hide comes at 0.2 s, before the appearance at 0.5 s and the glide at 0.6 s. The further
    // second goes past both, so a start that was still pending would show as an element switched
    // on or moved from {0, 0}.
    s.RunFor(0.2);
    changer.HideActivePreset();
    s.RunFor(1.0);
    EXPECT_FALSE(late.Owner().ActiveSelf());
    EXPECT_EQ(late.AnchoredPosition(), (bw::Vec2{0, 0}));
}

TEST_F(ScreenPresetsTest, AShorterListOfAVariantReadsAsOffForTheElementsItDoesNotCover) {
    bw::UiRect& covered = Hidden("Covered");
    // On from the beginning, so that reading the absent entry as off has a visible effect.
    bw::UiRect& uncovered = s.AddRect(screen, "Uncovered");
    auto preset = s.AddPreset(screen, "Preset");
    ScreenStatePreset& variant = preset.Variant().Element(covered).Preset();
    variant.UiElements.emplace_back(uncovered);  // listed, without entries in the other lists
    changer.SetActivePreset(&preset.Object(), true, true);
    s.Frame();
    EXPECT_TRUE(covered.Owner().ActiveSelf());
    EXPECT_FALSE(uncovered.Owner().ActiveSelf());
}

using ScreenPresetsDeathTest = ScreenPresetsTest;

// GoogleTest runs suites whose names end in DeathTest before the others; the alias gives that name
// while keeping the same fixture.
TEST_F(ScreenPresetsDeathTest, APresetObjectWithoutAnyPresetEndsTheGame) {
    auto preset = s.AddPreset(screen, "Empty");
    changer.SetActivePreset(&preset.Object(), false, true);
    // The statement runs in a child process, so this process and its scene live on. The text is a
    // regular expression matched against the error output, hence the escaped brackets. Making the
    // empty preset active is harmless; only showing it ends the game.
    EXPECT_DEATH(changer.ShowActivePreset(), "\\[error\\] There is no ScreenStatePreset on the object \n");
}

TEST(ScreenStatePresetAuthoringTest, SetElementsListsTheScreensAndTheReusableElementsOnce) {
    bwtest::package::ScreenTestScene s;
    bw::SceneObject& screen = s.AddScreen("StartScreen");
    bw::UiRect& button = s.AddRect(screen, "ButtonStartGame");
    auto preset = s.AddPreset(screen, "ScreenPresetStartScreen");
    ScreenStatePreset& variant = preset.Variant().Preset();
    bw::UiRect& logo = s.AddRect(screen, "Logo");
    screen.CreateChild("NoRectangle");
    bw::SceneObject& reusable = s.AddScreen("ReusableUI");
    bw::UiRect& diamonds = s.AddRect(reusable, "PanelDiamondNumber");
    bw::UiRect& level = s.AddRect(reusable, "TextLevelNumber");

    variant.UiElements.emplace_back(logo);  // already listed: not added again
    // Run twice, first by name and then directly: the second run must find each element already
    // listed and add nothing.
    EXPECT_TRUE(preset.Object().SendMessage("SetElements"));
    variant.SetElements();
    // The logo comes first although the button was created before it, because entries already in
    // the list keep their place. The screen's other elements follow, then those of the reusable
    // screen; the child without a rectangle is left out.
    const std::vector<bw::UiRect*> expected{&logo, &button, &diamonds, &level};
    ASSERT_EQ(variant.UiElements.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(variant.UiElements[i].Get(), expected[i]) << i;
    EXPECT_EQ(variant.ReusableUI(), &reusable);
    EXPECT_TRUE(variant.ItemAlreadyExists(&diamonds));
    // The list holds the elements under the screen, not the rectangle of the screen itself.
    EXPECT_FALSE(variant.ItemAlreadyExists(screen.GetComponent<bw::UiRect>()));
}

TEST(ScreenStatePresetAuthoringTest, SetNewElementsFillsTheEmptyEntriesFromTheEndOfTheList) {
    bwtest::package::ScreenTestScene s;
    bw::SceneObject& screen = s.AddScreen("Screen");
    bw::UiRect& kept = s.AddRect(screen, "Kept");
    bw::UiRect& a = s.AddRect(screen, "A");
    bw::UiRect& b = s.AddRect(screen, "B");
    bw::UiRect& c = s.AddRect(screen, "C");
    auto& variant = s.AddPreset(screen, "Preset").Variant().Preset();
    // Holes at 0 and 2 around a kept entry. Holes are filled from the front while elements are
    // taken from the back, so 0 gets c, 2 gets b, and a is left over.
    variant.UiElements = {nullptr, bw::Ref<bw::UiRect>(kept), nullptr};
    std::vector<bw::Ref<bw::UiRect>> all{a, b, c};
    variant.SetNewElements(all);
    EXPECT_EQ(variant.UiElements[0].Get(), &c);
    EXPECT_EQ(variant.UiElements[1].Get(), &kept);
    EXPECT_EQ(variant.UiElements[2].Get(), &b);
    // The caller's list is consumed: an element that was placed is removed from it, so a later
    // call cannot place it twice.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Get(), &a);
    // More holes than elements: the rest stay empty.
    variant.UiElements.resize(5);
    // The resize added empty entries at 3 and 4, but only a is left. It goes to 3, and the filling
    // has to stop there without taking from an empty list.
    variant.SetNewElements(all);
    EXPECT_EQ(variant.UiElements[3].Get(), &a);
    EXPECT_FALSE(variant.UiElements[4]);
}

}  // namespace
