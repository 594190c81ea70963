// The final screen: its reward label, the multiplied reward's count-up and collect effect,
// the payout with flying diamonds into the counter, the multiply button's caption and click
// report, and the chest-box progress it shows, in a stepped scene.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Time.h"
#include "tests/package/screens/FinalScreenScene.h"

namespace {

using screenstest::FinalScreenScene;
using screenstest::ScreenPropertiesImpl;

// Short frames, so that steps 0.015 s apart land on frames of their own.
constexpr float Dt = 0.001f;

// One look of the reward label. Equality compares the scale exactly, which works because the label
// jumps between fixed scales; a gradual change would show up as extra states.
struct LabelState {
    std::string text;
    float scale;
    bool operator==(const LabelState&) const = default;
};

// GoogleTest prints values through this operator, so a failed comparison reads like "+57 @1.06"
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const LabelState& state) {
    return out << state.text << " @" << state.scale;
}

class FinalScreenTest : public ::testing::Test {
  protected:
    // Only the x scale is read; it stands for the whole scale of the label.
    LabelState Label() const { return {f.rewardLabel->text, f.rewardLabel->Node().LocalScale().x}; }
    // Steps frames for `seconds`, noting every label state that differs from the last noted.
    void Watch(double seconds) {
        // Time is a sum of many small float steps and may end a hair short of the target. The 1e-9
        // margin below keeps such a shortfall from adding one more frame.
        const double end = bw::Time::Now() + seconds;
        while (bw::Time::Now() < end - 1e-9) {
            f.s.Frame(1, Dt);
            const LabelState now = Label();
            // Equal neighbours collapse into one entry, so the list shows the order of the changes
            // and not how long each lasted. On an empty list the first frame is noted even if
            // nothing moved.
            if (states.empty() || !(states.back() == now)) states.push_back(now);
        }
    }

    // GoogleTest makes a new fixture, and with it a new scene, for each test. Tests that loop over
    // cases build a scene per case instead, so that no case sees what the one before left behind.
    FinalScreenScene f;
    std::vector<LabelState> states;
};

TEST_F(FinalScreenTest, TheMultipliedRewardCountsUpInTwentiethsAndEndsOnTheNewReward) {
    auto screen = f.Build();
    screen->SetReward(50);
    EXPECT_EQ(f.rewardLabel->text, "+50");
    screen->SetMultiplier(3);
    screen->AddMultiplierReward();
    EXPECT_EQ(f.analytics->events, std::vector<std::string>{"MoreCrystalsReceived 150"})
        << "reported at once";
    // The reward changes at once, while the label still shows "+50" and catches up later.
    EXPECT_EQ(screen->FinishViewReward().Reward(), 150);

    Watch(0.245);
    EXPECT_EQ(states.back(), (LabelState{"+50", 1.0f})) << "nothing moves before 0.25 s";
    // Starting again from the current look gives the expected list below a fixed first entry.
    states = {Label()};
    Watch(0.5);
    // The step is a twentieth of the new reward, not of the difference: 150 / 20 = 7 in whole
    // numbers. From 50 it reaches 50 + 7 * 14 = 148; one more step would give 155, past the goal,
    // so the label ends on 150 at normal scale. "+50" comes twice in the list because the first
    // step changes only the scale.
    std::vector<LabelState> expected = {{"+50", 1.0f}};
    for (int k = 0; k <= 14; ++k)
        expected.push_back({"+" + std::to_string(50 + 7 * k), k % 2 == 0 ? 0.96f : 1.06f});
    expected.push_back({"+150", 1.0f});
    EXPECT_EQ(states, expected);
}

TEST_F(FinalScreenTest, TheCountUpStepsEvery15Milliseconds) {
    auto screen = f.Build();
    screen->SetReward(50);
    screen->SetMultiplier(3);
    screen->AddMultiplierReward();
    f.s.RunFor(0.255, Dt);
    // The step at 0.25 s has run and shows the old reward; the next is due at 0.265 s.
    EXPECT_EQ(f.rewardLabel->text, "+50");
    // Ten more steps, each a frame or two late at most.
    f.s.RunFor(0.15, Dt);
    // substr(1) drops the plus sign. At 0.405 s the tenth further step, due at 0.4 s, should be
    // in, giving 120; the lower bound of 113 allows for one step that is late.
    const int shown = std::stoi(f.rewardLabel->text.substr(1));
    EXPECT_GE(shown, 50 + 7 * 9);
    EXPECT_LE(shown, 50 + 7 * 10);
}

TEST_F(FinalScreenTest, AMultiplierOfOneShowsTheOldRewardOnceAndStillPlaysTheCollectEffect) {
    auto screen = f.Build();
    screen->SetReward(50);
    screen->SetMultiplier(1);
    screen->AddMultiplierReward();
    EXPECT_EQ(f.analytics->events, std::vector<std::string>{"MoreCrystalsReceived 50"});
    f.s.Frame(2, Dt);
    // A reward of 50 is far below the limit of 1000, so the smaller number of diamonds is used.
    EXPECT_EQ(f.ActiveDiamonds(), 25u) << "the diamonds burst out of the label";

    // The label would go from "+50" to the same "+50", which Watch() could not see. Blanking it
    // makes that single write visible.
    f.rewardLabel->text = "";
    Watch(0.24);
    EXPECT_EQ(states.back(), (LabelState{"", 1.0f}));
    states = {Label()};
    Watch(0.5);
    // No entry at scale 0.96 or 1.06 appears, so with nothing to count the label is written once
    // and never pulses.
    EXPECT_EQ(states, (std::vector<LabelState>{{"", 1.0f}, {"+50", 1.0f}}));

    // Run back into the label, they are gone once they arrive.
    f.s.RunFor(5.0);
    EXPECT_EQ(f.ActiveDiamonds(), 0u);
}

TEST_F(FinalScreenTest, SmallMultipliedRewardsCountUpByOneAndEndOnTheNewReward) {
    // 19 / 20 is 0: the count-up still climbs, by 1 a step.
    auto screen = f.Build();
    // The count starts from the old reward of 1, so the steps show 1 to 18 and the end shows 19.
    screen->SetReward(1);
    screen->SetMultiplier(19);
    screen->AddMultiplierReward();
    Watch(0.245);
    states = {Label()};
    Watch(0.6);
    // One look before the start, 18 steps and the final one make 20. That puts the text of each
    // value at the index equal to the value, which the loop below relies on.
    ASSERT_EQ(states.size(), 20u);
    EXPECT_EQ(states[0], (LabelState{"+1", 1.0f}));
    for (int value = 1; value <= 19; ++value)
        EXPECT_EQ(states[value].text, "+" + std::to_string(value));
    EXPECT_EQ(states.back(), (LabelState{"+19", 1.0f}));
    EXPECT_EQ(f.analytics->events, std::vector<std::string>{"MoreCrystalsReceived 19"});
}

TEST_F(FinalScreenTest, ThePayoutFliesTwentyFiveDiamondsUpToAThousandAndFiftyAbove) {
    // 1000 and 1001 sit on either side of the limit. A reward of 0 still sends the smaller burst.
    const std::pair<int, std::size_t> cases[] = {{1000, 25}, {1001, 50}, {0, 25}, {50, 25}};
    for (const auto& [reward, diamonds] : cases) {
        SCOPED_TRACE(reward);
        FinalScreenScene scene;
        auto screen = scene.Build();
        screen->SetReward(reward);
        screen->ApplyReward();
        scene.s.RunFor(0.45);
        EXPECT_EQ(scene.ActiveDiamonds(), 0u) << "made switched off, scattered at 0.5 s";
        scene.s.RunFor(0.1);
        EXPECT_EQ(scene.ActiveDiamonds(), diamonds);
        scene.s.RunFor(6.0);
        EXPECT_EQ(scene.ActiveDiamonds(), 0u) << "each goes away as it reaches the counter";
    }
}

TEST_F(FinalScreenTest, TheCounterTicksThreeTimesFromOneAndAHalfSecondsAndShowsTheTotalAt1_9) {
    auto screen = f.Build();
    EXPECT_EQ(f.CounterText(), "100");
    screen->SetReward(301);
    screen->ApplyReward();
    // Setting a new reward does not change the payout under way.
    screen->SetReward(7);
    // Of 301, each of the three ticks adds 301 / 3 = 100, and the last 1 comes with the total,
    // 401, at 1.9 s. The checks lie 0.05 s before and after the changes, so a frame of delay does
    // no harm.
    const std::pair<double, const char*> timeline[] = {
        {1.45, "100"}, {1.55, "200"}, {1.65, "300"}, {1.75, "400"},
        {1.85, "400"}, {1.95, "401"}, {3.0, "401"},
    };
    double now = 0;
    for (const auto& [at, text] : timeline) {
        // The table holds times since the payout began, so each run covers only the gap from the
        // previous entry.
        f.s.RunFor(at - now, 0.005f);
        now = at;
        EXPECT_EQ(f.CounterText(), text) << "at " << at << " s";
    }
    // A new properties object reads the stored amount: still 100, although the counter already
    // shows 401.
    EXPECT_EQ(ScreenPropertiesImpl().Amount(), 100) << "the screen stores nothing";
}

TEST_F(FinalScreenTest, ANothingRewardStillFliesAndAddsNothing) {
    auto screen = f.Build();
    screen->SetReward(0);
    screen->ApplyReward();
    // Three seconds is well past 1.9 s, when a payout shows its total.
    f.s.RunFor(3.0);
    EXPECT_EQ(f.CounterText(), "100");
}

TEST_F(FinalScreenTest, TheMultiplyButtonShowsItsCaptionThenTheMultiplier) {
    // The space before the "x" is added even to an empty caption, and text outside ASCII stays
    // whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Get", "Get x3"}, {"", " x3"}, {"Получить", "Получить x3"}};
    for (const auto& [caption, shown] : cases) {
        SCOPED_TRACE(caption);
        FinalScreenScene scene;
        scene.getXCaption->text = caption;
        auto screen = scene.Build();
        screen->SetMultiplier(3);
        EXPECT_EQ(scene.getXCaption->text, shown);
        EXPECT_EQ(screen->FinishViewReward().Multiplier(), 3);
        screen->SetMultiplier(5);
        // The second multiplier replaces the first because the text is built from the original
        // caption. Built from the shown text, it would read "Get x3 x5".
        EXPECT_EQ(scene.getXCaption->text, std::string(caption) + " x5");
    }
}

TEST_F(FinalScreenTest, TappingTheMultiplyButtonReportsIt) {
    {
        // The inner block ends this screen's life before the next is built. Had it left its click
        // listener on the button, the single press further down would be reported twice.
        auto screen = f.Build();
        f.s.Tap(bwtest::package::ScreenTestScene::CentreOf(*f.getX->Owner().GetComponent<bw::UiRect>()));
        EXPECT_EQ(f.analytics->events, std::vector<std::string>{"GetMoreCrystalsClicked"});
    }
    // A screen built again over the same objects reports each tap once.
    f.analytics->events.clear();
    auto again = f.Build();
    f.getX->Press();
    EXPECT_EQ(f.analytics->events, std::vector<std::string>{"GetMoreCrystalsClicked"});
}

TEST_F(FinalScreenTest, TheChestBoxPanelShowsTheStoredProgress) {
    auto screen = f.Build();
    EXPECT_EQ(f.panel->textProgress->text, "40%");
    EXPECT_FLOAT_EQ(f.panel->fillSprite->fillAmount, 0.4f);
    f.s.RunFor(2.0);
    EXPECT_EQ(f.panel->textProgress->text, "40%") << "the screen never animates it";
}

TEST_F(FinalScreenTest, PropertiesForwardToTheHolderAndButtonsNeedAButton) {
    auto screen = f.Build();
    EXPECT_EQ(screen->ButtonGetX(), f.getX);
    EXPECT_EQ(screen->ButtonNoThanks(), f.noThanks);
    EXPECT_EQ(screen->DiamondResult(), f.diamondResult);
    EXPECT_EQ(screen->LevelCompleted(), f.holder->levelCompleted.Get());
    EXPECT_EQ(screen->DarkBackground(), f.holder->darkBackground.Get());
    EXPECT_EQ(screen->PanelChestBoxProgress(), f.holder->panelChestBoxProgress.Get());
    EXPECT_EQ(screen->ScreenPresetFinalMain(), f.mainPreset);
    EXPECT_EQ(screen->ScreenPresetFinalRewardedShown(), f.holder->screenPresetFinalRewardedShown.Get());
    EXPECT_EQ(screen->ScreenPresetFinalNextClicked(), f.holder->screenPresetFinalNextClicked.Get());
    EXPECT_EQ(screen->ScreenPresetsChanger().ActivePresetGo(), f.mainPreset);
    EXPECT_NE(screen->ButtonNextLevel(), nullptr);

    // LevelCompleted is a text object without a Button, so the getter finds nothing to return.
    f.holder->buttonRestart = f.holder->levelCompleted;
    EXPECT_EQ(screen->ButtonRestart(), nullptr);
    // The getter gave a button a few lines above and gives null now, so it reads the holder on
    // each call and keeps no copy.
    f.holder->buttonNextLevel.Reset();
    EXPECT_EQ(screen->ButtonNextLevel(), nullptr);

    // No advert is ready: the main layout without the multiply button.
    screen->Show();
    f.s.Frame();
    EXPECT_FALSE(f.getX->Owner().ActiveSelf());
    EXPECT_TRUE(f.noThanks->Owner().ActiveSelf());
}

TEST_F(FinalScreenTest, AScreenMissingWhatItNeedsIsRefusedWithAClearMessage) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*breakScene)(FinalScreenScene&);
        const char* message;
    };
    const Case cases[] = {
        {"label renamed", [](FinalScreenScene& s) { s.rewardLabel->Owner().SetName("Label"); },
         "no direct child named TextDiamondsNumber"},
        {"no reward block", [](FinalScreenScene& s) { s.holder->diamondResult.Reset(); },
         "has no DiamondResult"},
        {"no caption", [](FinalScreenScene& s) { bw::DestroyImmediate(*s.getXCaption); },
         "no text element for its caption"},
        {"no panel holder", [](FinalScreenScene& s) { bw::DestroyImmediate(*s.panel); },
         "no ChestBoxProgressPanelReferenceHolder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FinalScreenScene scene;
        // The damage is done after the scene is complete and before Build(), so the missing part
        // is the only reason to refuse.
        c.breakScene(scene);
        try {
            scene.Build();
            ADD_FAILURE() << "built";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
