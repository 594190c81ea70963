// The base of every screen, built the way the composition root builds a screen class, and
// the dimmed backdrop's fades.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "package/core/BaseScreenImpl.h"
#include "package/core/DarkBackground.h"
#include "package/core/ScreenStateReaderMono.h"
#include "tests/package/core/support/FakeScreenAds.h"
#include "tests/package/core/support/FieldSetter.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

using bwtest::package::ElementSetup;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset;
using Packages::Scripts::Runtime::Screens::BaseScreenImpl;
using Packages::Scripts::Runtime::Screens::DarkBackground;

// A screen class as the package's screens are written: a thin class over the base.
class SampleScreenImpl : public BaseScreenImpl {
  public:
    SampleScreenImpl(bw::SceneObject* defaultPreset,
                     std::shared_ptr<Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAds> ads)
        : BaseScreenImpl(defaultPreset, std::move(ads)) {}
};

class BaseScreenTest : public ::testing::Test {
  protected:
    // The body runs after all the members below are initialised, so the buttons and preset
    // builders it uses already exist.
    BaseScreenTest() {
        // Both buttons start switched off, so a button found active later was switched on by a
        // preset and not by its initial state.
        getX.Owner().SetActive(false);
        next.Owner().SetActive(false);
        // The two variants differ only in ButtonGetX: on when an advert is ready, off when it is
        // not. That button's state therefore tells which variant was applied.
        withAds = &main.Variant(true).Element(getX).Element(next).Preset();
        withoutAds = &main.Variant(false).Element(getX, ElementSetup().Off()).Element(next).Preset();
        rewarded.Variant().Element(next);
    }

    // The declaration order is a dependency chain: the scene, then the screen in it, then the
    // buttons and presets on that screen. Moving a member above one it uses would read an unbuilt
    // reference.
    bwtest::package::ScreenTestScene s;
    bw::SceneObject& screen = s.AddScreen("FinalScreen");
    bw::Button& getX = s.AddButton(screen, "ButtonGetX");
    bw::Button& next = s.AddButton(screen, "ButtonNextLevel");
    bwtest::package::PresetBuilder main = s.AddPreset(screen, "ScreenPresetFinalMain");
    bwtest::package::PresetBuilder rewarded = s.AddPreset(screen, "ScreenPresetFinalRewardedShown");
    ScreenStatePreset* withAds = nullptr;
    ScreenStatePreset* withoutAds = nullptr;
};

TEST_F(BaseScreenTest, WithoutAnAdvertProviderTheAdvertVariantsAreShown) {
    SampleScreenImpl finalScreen(&main.Object(), nullptr);
    EXPECT_EQ(finalScreen.ScreenPresetsChanger().ActivePresetGo(), &main.Object());
    // The constructor makes the preset object the active one, but its reader has picked no variant
    // yet. That choice waits for Show.
    EXPECT_EQ(main.Reader().ActivePreset(), nullptr) << "registered without being shown";
    finalScreen.Show();
    s.Frame();
    EXPECT_EQ(main.Reader().ActivePreset(), withAds);
    EXPECT_TRUE(getX.Owner().ActiveSelf());
}

TEST_F(BaseScreenTest, ShowPlaysTheActivePresetAndHideHidesEveryPresetItShowed) {
    // The fake provider has no reward loaded at first, so the first Show must pick the variant
    // without adverts. A null provider, as in the test above, gives the opposite choice.
    auto ads = std::make_shared<bwtest::package::FakeScreenAds>();
    SampleScreenImpl finalScreen(&main.Object(), ads);
    finalScreen.Show();
    s.Frame();
    EXPECT_EQ(main.Reader().ActivePreset(), withoutAds);
    EXPECT_FALSE(getX.Owner().ActiveSelf());
    EXPECT_TRUE(next.Owner().ActiveSelf());

    // No Show call follows. Changing the active preset on a shown screen has to switch the old
    // preset object off and the new one on by itself.
    finalScreen.ScreenPresetsChanger().SetActivePreset(&rewarded.Object(), true, false);
    s.Frame();
    EXPECT_FALSE(main.Object().ActiveSelf());
    EXPECT_TRUE(rewarded.Object().ActiveSelf());

    // No frame is run before the checks, so Hide must take effect within the call. It must also
    // reach the main preset, which was replaced earlier and is no longer the active one.
    finalScreen.Hide();
    EXPECT_FALSE(next.Owner().ActiveSelf());
    EXPECT_FALSE(main.Object().ActiveSelf());
    EXPECT_FALSE(rewarded.Object().ActiveSelf());

    // Shown again once an advert is ready: the advert variant of the active preset.
    ads->SetRewardLoaded(true);
    finalScreen.ScreenPresetsChanger().SetActivePreset(&main.Object(), false, false);
    finalScreen.Show();
    s.Frame();
    // The same screen gave the other variant earlier, which proves that advert readiness is asked
    // again at each showing and not stored when the screen is built.
    EXPECT_EQ(main.Reader().ActivePreset(), withAds);
    EXPECT_TRUE(getX.Owner().ActiveSelf());
}

using BaseScreenDeathTest = BaseScreenTest;

TEST_F(BaseScreenDeathTest, ShowWithoutALiveActivePresetEndsTheGame) {
    // A live scene object is not enough: without a preset reader on it, Show treats it as having
    // no active preset.
    bw::SceneObject& plain = s.AddStretched(screen, "NoReader").Owner();
    SampleScreenImpl noReader(&plain, nullptr);
    EXPECT_DEATH(noReader.Show(), "\\[error\\] No active preset set");
    SampleScreenImpl noPreset(nullptr, nullptr);
    EXPECT_DEATH(noPreset.Show(), "\\[error\\] No active preset set");
    // The screen is built while its preset is still alive and the object is destroyed afterwards.
    // Show must notice that the object it was given is gone, and not only check for null.
    SampleScreenImpl gone(&rewarded.Object(), nullptr);
    bw::DestroyImmediate(rewarded.Object());
    EXPECT_DEATH(gone.Show(), "\\[error\\] No active preset set");
}

class DarkBackgroundTest : public ::testing::Test {
  protected:
    // A backdrop (switched on when built) whose first child carries the image.
    DarkBackground& Backdrop(float maxAlpha, float dimmingSpeed, bool withImage = true) {
        // The build stays open until the function returns, so the backdrop is switched on only
        // after its fields are set. Its first fade step then already uses the given speed and
        // maximum.
        bw::SceneBuild build(s.Scene());
        bw::UiRect& root = s.AddStretched(s.Provider().Owner(), "DarkBackground");
        // Without an image the pointer stays null, so only the death test may ask for that.
        if (withImage) image = &s.AddImage(root.Owner(), "Image");
        auto& backdrop = root.Owner().AddComponent<DarkBackground>();
        bwtest::package::SetField(backdrop, "_maxAlpha", maxAlpha);
        bwtest::package::SetField(backdrop, "_dimmingSpeed", dimmingSpeed);
        // The alpha of 0.9 differs from every value the fades reach, so it would show up if the
        // backdrop copied its colour whole.
        bwtest::package::SetField(backdrop, "_color", bw::Color(0.1f, 0.2f, 0.3f, 0.9f));
        return backdrop;
    }
    bwtest::package::ScreenTestScene s;
    bw::Image* image = nullptr;
};

// Records the image's opacity at every physics step.
class AlphaRecorder : public bw::Behaviour {
    BW_COMPONENT(AlphaRecorder)
  public:
    bw::Ref<bw::Image> image;
    std::vector<float> alphas;
    void OnPhysicsStep() override {
        // Every step is recorded, repeated values included, so the list also shows how many steps
        // the fade took.
        if (image) alphas.push_back(image->color.a);
    }
};

TEST_F(DarkBackgroundTest, TheFadeInStepsEveryHundredthOfASecondUntilPastTheMaximum) {
    DarkBackground& backdrop = Backdrop(0.5f, 0.1f);
    // The first recorded value is already 0.1: the first step is taken as the backdrop is switched
    // on, before any frame has run.
    std::vector<float> alphas{image->color.a};
    for (int frame = 0; frame < 12; ++frame) {
        s.Frame(1, 0.02f);
        // Only changes are kept, so the frames left over after the fade has ended add nothing and
        // the list length equals the number of steps.
        if (image->color.a != alphas.back()) alphas.push_back(image->color.a);
    }
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    // With a maximum of 0.5 the value 0.5 is not yet past it, so one more step sets 0.6 and the
    // fade ends there.
    ASSERT_EQ(alphas.size(), expected.size()) << "stops after setting 0.6";
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(alphas[i], expected[i], 1e-6f) << i;
    // The backdrop's colour with its own alpha ignored.
    EXPECT_EQ(image->color, bw::Color(0.1f, 0.2f, 0.3f, alphas.back()));
    EXPECT_TRUE(backdrop.Owner().ActiveSelf());

    // Switched on again, it starts over from transparent.
    backdrop.Owner().SetActive(false);
    // No frame runs before the check, so switching on must itself restart the fade and set the
    // first 0.1, not carry on from 0.6.
    backdrop.Owner().SetActive(true);
    EXPECT_NEAR(image->color.a, 0.1f, 1e-6f);
}

TEST_F(DarkBackgroundTest, TheFadeOutStepsPerPhysicsStepAndSwitchesTheBackdropOffOnceTransparent) {
    DarkBackground& backdrop = Backdrop(0.5f, 0.1f);
    s.RunFor(0.5);
    ASSERT_NEAR(image->color.a, 0.6f, 1e-6f);
    // The recorder sits on the canvas object and not on the backdrop, so it does not depend on the
    // object that the fade switches off.
    auto& recorder = s.CanvasObject().AddComponent<AlphaRecorder>();
    recorder.image = image;

    EXPECT_TRUE(backdrop.Owner().SendMessage("Disappear"));
    // The limit of 20 samples ends the loop if the backdrop never switches off. The size check
    // below then fails instead of the test hanging.
    while (backdrop.Owner().ActiveSelf() && recorder.alphas.size() < 20)
        s.Frame();
    // The alpha each physics step saw: the starting 0.6 set again, then 0.1 less per step;
    // the first check that finds it at or below 0 (the -0.1 after 1.5e-8) switches it off.
    const std::vector<float> expected{0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, -0.1f};
    ASSERT_EQ(recorder.alphas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(recorder.alphas[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(backdrop.Owner().ActiveSelf());
}

using DarkBackgroundDeathTest = DarkBackgroundTest;

TEST_F(DarkBackgroundDeathTest, ABackdropWithoutAnImageOnItsFirstChildEndsTheGame) {
    // The backdrop is built inside the checked statement because the error comes while it is being
    // switched on, before any fade call.
    EXPECT_DEATH(Backdrop(0.5f, 0.1f, false), "\\[error\\] Background image are not found");
}

}  // namespace
