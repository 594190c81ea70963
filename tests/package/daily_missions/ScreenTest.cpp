// The missions screen: which panel shows what, the reward each offers (substitutes for owned
// products, the diamonds products when none is left), claims and what they mark, the
// progress displays, the auto-show decision, the missions button and the errors of a screen
// that lacks a part.

#include <gtest/gtest.h>

#include <string>

#include "package/daily_missions/DailyMissionScreenPresenterImpl.h"
#include "package/daily_missions/DotProgressPanel.h"
#include "package/daily_missions/RegisterDailyMissionsTypes.h"
#include "package/daily_missions/TextProgressPanel.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "tests/package/daily_missions/MissionsCompare.h"
#include "tests/package/daily_missions/MissionsScene.h"

namespace missionstest {
namespace {

using Store::ShopWrapper;

// Runs a whole missions scene and checks what a player would see on it against the live day, the
// catalogue and the save file. A test loads the scene, or builds it and runs the first frame
// itself, then changes counters, claims rewards or moves the clock, and reads the widgets back.
// Panels are read again after the screen object has been switched off and on, which is how these
// tests refresh them. Tests that go through a table of cases mostly build a separate scene for
// each row, so that one row's state does not leak into the next.
class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed gives the same draws from bw::Random in each run.
        bw::Random::Seed(7);
        // Set here but acted on only once a test calls Load or Build, so a test can still turn it
        // off first, as the display-level test does.
        s.withScreen = true;
    }

    // Which of "Progress", "ClaimButton" and "Passed" is on.
    std::string State(DM::MissionPanel& panel) {
        // Names are joined with "+", so two parts on at once read "Progress+ClaimButton" and none
        // reads as empty. Comparing with a single name therefore also proves that the other two
        // are off.
        std::string on;
        for (const char* name : {"Progress", "ClaimButton", "Passed"}) {
            if (s.PartChild(panel, name).ActiveSelf()) on += on.empty() ? name : std::string("+") + name;
        }
        return on;
    }
    // The Text component is used unchecked, so pass only a panel that has a label under Progress.
    // The main prize shows its progress as dots instead.
    std::string ProgressText(DM::MissionPanel& panel) {
        return s.PartChild(panel, "Progress/Label").GetComponent<bw::Text>()->text;
    }
    std::string Name(DM::MissionPanel& panel) {
        return panel.Owner().Node().Find("Name")->Owner().GetComponent<bw::Text>()->text;
    }

    // gtest makes a new fixture for each test, so each one starts with its own unloaded scene.
    MissionsScene s;
};

// Task panels are numbered from 0 in the order of missionsList, and the main prize carries -1,
// outside that range.
TEST_F(ScreenTest, TheFirstPanelShowsTheMainPrizeAndTheOthersTheTasksInOrder) {
    s.Load();
    EXPECT_EQ(s.prizePanel->PanelNumber(), -1);
    // The day object is itself the mission behind the main prize. Comparing addresses shows that
    // the panel holds the live day and not a copy.
    EXPECT_EQ(s.prizePanel->CurrentMissionShown(), static_cast<DM::IMission*>(&s.Today()));
    EXPECT_EQ(Name(*s.prizePanel), "Day prize");
    EXPECT_EQ(s.prizePanel->RewardShown()->Id(), 21);
    const int products[] = {2, 11, -300};
    const char* names[] = {"Win", "Eat", "Win"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        DM::MissionPanel& panel = *s.taskPanels[static_cast<std::size_t>(k)];
        EXPECT_EQ(panel.PanelNumber(), k);
        EXPECT_EQ(panel.CurrentMissionShown(), &s.Today().missionsList[static_cast<std::size_t>(k)]);
        EXPECT_EQ(Name(panel), names[k]);
        EXPECT_EQ(panel.RewardShown()->Id(), products[k]);
        EXPECT_EQ(State(panel), "Progress");
    }
    EXPECT_EQ(ProgressText(*s.taskPanels[0]), "0/5");
    EXPECT_EQ(State(*s.prizePanel), "Progress");
    // The first start marks the day as shown.
    EXPECT_TRUE(s.Today().firstShowing);
    EXPECT_FALSE(s.Today().firstShow);
}

// A designated reward that is owned gives way to another product of its group, and to a diamonds
// product once the group is used up: with Skins 2 owned task 0 offers 3, with 2 and 3 owned it
// offers -300.
TEST_F(ScreenTest, RewardsOfferedForOwnedProducts) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> owned;
        bool taskTaken;
        int task0;  // the reward of task 0 (designated: 2 of Skins)
        int prize;  // the main prize (designated: 21 of Premium)
    };
    const Case cases[] = {
        {"nothing owned", {}, false, 2, 21},
        {"another of the group", {{"Skins", 2}, {"Premium", 21}}, false, 3, 22},
        {"none of the group left",
         {{"Skins", 2}, {"Skins", 3}, {"Premium", 21}, {"Premium", 22}},
         false,
         -300,
         -301},
        {"a taken reward is kept", {{"Skins", 2}}, true, 2, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionsScene world;
        world.withScreen = true;
        // Build without a frame leaves room to set ownership and the taken flag before the panels
        // choose their rewards in the first Frame.
        world.Build();
        for (const auto& [group, id] : c.owned)
            ShopWrapper::SetPurchaseStatus(group, id, true);
        if (c.taskTaken) {
            world.Today().missionsList[0].isTaken = true;
            world.container->SaveMissionData();
        }
        world.Frame();
        EXPECT_EQ(world.taskPanels[0]->RewardShown()->Id(), c.task0);
        EXPECT_EQ(world.prizePanel->RewardShown()->Id(), c.prize);
        // The choice is kept in the mission and saved.
        EXPECT_EQ(world.Today().missionsList[0].productId, c.task0);
        EXPECT_EQ(world.ReadSave().CurrentMissionsForDay().missionsList[0].productId, c.task0);
        EXPECT_EQ(world.ReadSave().CurrentMissionsForDay().productId, c.prize);
        // The group has to follow the substitute: when -300 replaces 2, the mission must no longer
        // say Skins, or id and group would name no product together.
        EXPECT_EQ(world.Today().missionsList[0].groupId, world.products[c.task0]->GroupId());
    }
}

// Task 2 is designated -300 from the start. Being owned does not trigger a substitute here, unlike
// for the skins.
TEST_F(ScreenTest, ADiamondsRewardStaysWhenItsProductCountsAsOwned) {
    s.Build();
    ShopWrapper::SetPurchaseStatus("Diamonds", -300, true);
    s.Frame();
    EXPECT_EQ(s.taskPanels[2]->RewardShown()->Id(), -300);
}

TEST_F(ScreenTest, ClaimsMarkTheRewardAndCountTowardTheMainPrize) {
    s.Load();
    // One count can feed several tasks: kind 0 is "Win", used by task 0 (target 5) and task 2
    // (target 2), so this call completes both. The next call completes "Eat".
    s.container->SetValue(0, 5);
    s.container->SetValue(1, 3);
    s.screenObject->SetActive(false);
    s.screenObject->SetActive(true);
    for (DM::MissionPanel* panel : s.taskPanels)
        EXPECT_EQ(State(*panel), "ClaimButton");
    EXPECT_EQ(State(*s.prizePanel), "Progress");

    s.Claim(*s.taskPanels[0]);
    EXPECT_TRUE(s.catalogue->IsProductAvailable("Skins", 2));
    // Claiming also puts the skin in use, and product 1 stops being the active one for the same
    // key.
    EXPECT_TRUE(s.catalogue->IsProductActive("skin-default", 2));
    EXPECT_FALSE(s.catalogue->IsProductActive("skin-default", 1));
    EXPECT_EQ(s.selected[2], 1);
    EXPECT_EQ(State(*s.taskPanels[0]), "Passed");
    EXPECT_EQ(s.Today().umberAwardsReceived, 1);
    EXPECT_TRUE(s.dots[0]->Owner().Node().Child(0).Owner().ActiveSelf());
    EXPECT_EQ(s.dots[0]->Owner().GetComponent<bw::Image>()->color, s.dots[0]->CompleteColor());
    EXPECT_FALSE(s.dots[1]->Owner().Node().Child(0).Owner().ActiveSelf());
    {
        // Read straight after the claim with no save call in between, so the claim itself must
        // have written the file.
        const DM::MissionsForDay saved = s.ReadSave().CurrentMissionsForDay();
        EXPECT_TRUE(saved.missionsList[0].isTaken);
        EXPECT_EQ(saved.umberAwardsReceived, 1);
    }

    s.Claim(*s.taskPanels[1]);
    EXPECT_EQ(s.Today().umberAwardsReceived, 2);
    // Two of three rewards taken is not enough, so the main prize cannot be claimed yet.
    EXPECT_FALSE(s.Today().isComplete);
    EXPECT_EQ(State(*s.prizePanel), "Progress");
    s.Claim(*s.taskPanels[2]);
    // The third claim completes the day instead of raising its counter.
    EXPECT_EQ(s.Today().umberAwardsReceived, 2);
    EXPECT_TRUE(s.Today().isComplete);
    EXPECT_EQ(State(*s.prizePanel), "ClaimButton");
    EXPECT_EQ(s.selected[-300], 1);

    s.Claim(*s.prizePanel);
    EXPECT_TRUE(s.Today().isTaken);
    EXPECT_EQ(State(*s.prizePanel), "Passed");
    EXPECT_TRUE(s.catalogue->IsProductAvailable("Premium", 21));
    EXPECT_EQ(s.selected[21], 1);
    ExpectSameCycle(s.ReadSave(), s.Cycle());

    // A restart shows the claimed state, and claimed rewards stay what they were.
    s.Load();
    EXPECT_EQ(State(*s.taskPanels[0]), "Passed");
    // Product 2 is owned since the claim, which would normally bring a substitute such as 3. The
    // taken flag is what holds the reward at 2.
    EXPECT_EQ(s.taskPanels[0]->RewardShown()->Id(), 2);
    EXPECT_EQ(State(*s.prizePanel), "Passed");
    EXPECT_EQ(s.prizePanel->RewardShown()->Id(), 21);
}

TEST_F(ScreenTest, ProgressDisplaysShowTheCountAndTheTarget) {
    s.Load();
    s.container->SetValue(0, 2);
    s.screenObject->SetActive(false);
    s.screenObject->SetActive(true);
    EXPECT_EQ(ProgressText(*s.taskPanels[0]), "2/5");
    EXPECT_EQ(State(*s.taskPanels[2]), "ClaimButton") << "target 2 reached";

    // Dots: the first `current` are marked, the rest untouched; more than there are marks all.
    bw::SceneObject& row = s.PartChild(*s.prizePanel, "Progress/Dots");
    DM::DotProgressPanel& dots = *row.GetComponent<DM::DotProgressPanel>();
    // Marks dots 0 and 1 of the three and leaves dot 2 white.
    dots.UpdateProgress(2, 3);
    EXPECT_TRUE(s.dots[1]->Owner().Node().Child(0).Owner().ActiveSelf());
    EXPECT_FALSE(s.dots[2]->Owner().Node().Child(0).Owner().ActiveSelf());
    EXPECT_EQ(s.dots[2]->Owner().GetComponent<bw::Image>()->color, bw::Color::White());
    // A count above the target must stop at the last dot.
    dots.UpdateProgress(7, 3);
    EXPECT_TRUE(s.dots[2]->Owner().Node().Child(0).Owner().ActiveSelf());
    EXPECT_EQ(s.dots[0]->CompleteColor(), bw::Color(0.95f, 0.13f, 0.25f, 1.0f));
}

TEST_F(ScreenTest, ThePrizeModelIsACopyOfTheProductsModelScaledForTheUi) {
    s.Load();
    bw::SceneObject& model = s.PartChild(*s.taskPanels[0], "Model");
    ASSERT_EQ(model.Node().ChildCount(), 1u);
    bw::SceneObject& prize = model.Node().Child(0).Owner();
    // A missing progress part turns into a null pointer here, so the test fails with a message and
    // does not crash.
    EXPECT_EQ(&prize, s.taskPanels[0]->Progress()
                          ? static_cast<DM::MissionPanelProgress*>(s.taskPanels[0]->Progress())->Prize()
                          : nullptr);
    EXPECT_NEAR(prize.Node().LocalPosition().x, 22.0f, 1e-4f);
    EXPECT_NEAR(prize.Node().LocalPosition().z, -15.0f, 1e-4f);
    EXPECT_NEAR(prize.Node().LocalScale().y, 440.0f, 1e-3f);
    EXPECT_NEAR(prize.Node().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(prize.Layer(), bw::Layers::UI);
    EXPECT_EQ(prize.Node().Child(0).Owner().Layer(), bw::Layers::Default) << "its children keep their layer";
    // Products without a model show none.
    EXPECT_EQ(s.PartChild(*s.taskPanels[1], "Model").Node().ChildCount(), 0u);

    // Each refresh replaces the model.
    s.screenObject->SetActive(false);
    s.screenObject->SetActive(true);
    s.Frame();
    // One child means the old model is gone, not left beside the new one. The address check below
    // shows that it really was replaced.
    EXPECT_EQ(model.Node().ChildCount(), 1u);
    EXPECT_NE(&model.Node().Child(0).Owner(), &prize);
}

// The day changes while the screen is off, so switching it on has to move the cycle on before the
// panels are filled. Otherwise they would still point at the old day's missions.
TEST_F(ScreenTest, OpeningTheScreenOnANewDayShowsTheNewDay) {
    s.Load();
    s.screenObject->SetActive(false);
    s.clock.Set(bw::DateTime::FromParts(2024, 3, 6, 9, 0, 0));
    s.screenObject->SetActive(true);
    EXPECT_EQ(s.Cycle().numberMissionsDay, 1);
    EXPECT_EQ(s.prizePanel->RewardShown()->Id(), 22);
    EXPECT_EQ(s.taskPanels[0]->CurrentMissionShown(), &s.Today().missionsList[0]);
    EXPECT_EQ(Name(*s.taskPanels[0]), "Water");
}

TEST_F(ScreenTest, TheScreenOpensByItselfFromTheDisplayLevelOn) {
    // "СurrentLevel" with a Cyrillic first letter; the Latin spelling is another key.
    const std::string key = "\xD0\xA1urrentLevel";
    struct Case {
        const char* what;
        int level;
        bool complete;    // a task complete and not taken
        bool shownToday;  // firstShowing
        bool expected;
    };
    const Case cases[] = {
        {"below the level, whatever the missions", 2, true, false, false},
        {"a reward waits", 3, true, true, true},
        {"not shown yet today", 5, false, false, true},
        {"nothing new", 3, false, true, false},
    };
    s.withScreen = false;
    s.Load();
    // A high level under the Latin spelling acts as a decoy: if it were read, the first row would
    // open the screen at level 10 and fail.
    s.SetStored("CurrentLevel", 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.SetStored(key, c.level);
        DM::MissionsForDay& day = s.Today();
        day.missionsList[2].isComplete = c.complete;
        day.firstShowing = c.shownToday;
        day.firstShow = true;
        // The file is removed first, so its presence afterwards proves that IsShowScreen wrote it,
        // even when the answer is no.
        std::filesystem::remove(s.SaveFile());
        EXPECT_EQ(s.display->IsShowScreen(), c.expected);
        ASSERT_TRUE(std::filesystem::exists(s.SaveFile())) << "saved in every case";
        ExpectSameCycle(s.ReadSave(), s.Cycle());
    }

    // NextLevelShowing marks the day shown when its first-show flag is up.
    DM::MissionsForDay& day = s.Today();
    day.firstShowing = false;
    day.firstShow = false;
    s.display->NextLevelShowing();
    EXPECT_FALSE(day.firstShowing);
    day.SetFirstShow();
    // Lowered again after SetFirstShow, so the true expected below can only come from
    // NextLevelShowing.
    day.firstShowing = false;
    s.display->NextLevelShowing();
    EXPECT_TRUE(day.firstShowing);
}

// Level 1 hides the button, level 2 shows it with the badge, and level 3 shows it without.
TEST_F(ScreenTest, TheMissionsButtonHidesBelowItsLevelAndShowsTheBadgeAtIt) {
    struct Case {
        int level;
        bool shown;
        bool badge;
    };
    for (const Case& c : {Case{1, false, false}, Case{2, true, true}, Case{3, true, false}}) {
        SCOPED_TRACE(c.level);
        MissionsScene world;
        world.withScreen = true;
        world.SetStored("CurrentLeve", c.level);
        world.Load();
        EXPECT_EQ(world.missionsButton->Owner().ActiveSelf(), c.shown);
        EXPECT_EQ(world.badge->ActiveSelf(), c.badge);
    }
    // Pressed since the scene started: no badge when the button shows again.
    s.SetStored("CurrentLeve", 2);
    s.Load();
    // Switched off by hand: at level 2 the badge would come back when the button is shown again,
    // unless the press is remembered.
    s.badge->SetActive(false);
    s.missionsButton->GetComponent<bw::Button>()->Press();
    EXPECT_TRUE(s.missionsButton->FirstPress());
    s.missionsButton->Owner().SetActive(false);
    s.missionsButton->Owner().SetActive(true);
    EXPECT_FALSE(s.badge->ActiveSelf());
}

TEST_F(ScreenTest, AScreenWithoutItsLocalizationOrAPanelWithoutItsProgressPartIsReported) {
    {
        MissionsScene world;
        world.withScreen = true;
        world.withLocalization = false;
        // The capture has to exist before Load, since the error is logged while the scene starts.
        bw::LogCapture log;
        world.Load();
        EXPECT_TRUE(
            log.Contains(DM::DailyMissionScreenPresenterImpl::MissingL10nMessage, bw::LogLevel::Error));
        // The game goes on: progress is still counted and saved.
        world.container->SetValue(0, 1);
        // Pausing the app is what gets the counted progress into the save that is read next.
        world.engine.SetAppPaused(true);
        EXPECT_EQ(world.ReadSave().CurrentMissionsForDay().missionsList[0].currentValue, 1);
    }
    {
        MissionsScene world;
        world.withScreen = true;
        world.taskPanelsWithProgress = false;
        bw::LogCapture log;
        world.Load();
        EXPECT_TRUE(log.Contains("IMissionPanelProgress not found", bw::LogLevel::Error));
    }
}

// Scene data names components by these strings, so a changed name would break stored scenes.
// NameOf must give back the name that Create accepts, because saving and loading rely on both
// directions.
TEST(RegistryTest, EveryBehaviourIsRegisteredUnderItsQualifiedName) {
    bw::ComponentRegistry registry;
    DM::RegisterDailyMissionsTypes(registry);
    const std::string ns = "Packages.Scripts.Runtime.DailyMissions.";
    const char* names[] = {"MissionsContainerMono",
                           "TimerDailyMissionsMono",
                           "MissionScreenDisplayMono",
                           "DailyMissionScreenMono",
                           "MissionPanel",
                           "MissionPanelPrize",
                           "MissionPanelProgress",
                           "DotProgressPanel",
                           "DotProgressChanger",
                           "TextProgressPanel",
                           "DailyL10n",
                           "DailyMissionButton",
                           "TimerDisplay"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::unique_ptr<bw::Component> component = registry.Create(ns + name);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(registry.NameOf(*component), ns + name);
    }
    // A name registered with the wrong class would still pass the loop, so the concrete type is
    // checked here.
    EXPECT_NE(dynamic_cast<DM::MissionPanelPrize*>(registry.Create(ns + "MissionPanelPrize").get()), nullptr);
}

}  // namespace
}  // namespace missionstest
