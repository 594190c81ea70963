// Paying out a chest's prize: diamonds to the balance with a flight to the counter, or a
// product bought and made active.

#include <gtest/gtest.h>

#include "package/chest_room/ChestRoomPrizeSetterImpl.h"
#include "package/reward_ui/DiamondPrize.h"
#include "package/reward_ui/FlyingDiamond.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Log.h"
#include "tests/package/chest_room/ChestRoomTestScene.h"

namespace {

using namespace chestroomtest;
using CR::ChestRoomPrizeSetterImpl;

// Gives each test a new scene, catalogue and reward display with a stored balance of 1000. Members
// are built in the order they are declared, so the environment comes before the scene and the
// scene before the catalogue that takes it. Destruction runs the other way.
class PrizeSetterTest : public ::testing::Test {
  protected:
    PrizeSetterTest() {
        GameState::ScreenPropertiesImpl().SetAmount(1000);
        // The counter shows the balance it was built with.
        rewardUi = std::make_unique<RewardUi>(s);
        chest = &s.AddRect(s.CanvasObject(), "Chest", {-200, -300}, {150, 150}).Owner();
        s.Frame();
    }

    // Each call makes a separate setter, but all of them share the same flights, counter, product
    // container and analytics, so the effects of several payouts in one test add up.
    std::shared_ptr<ChestRoomPrizeSetterImpl> Setter() {
        return std::make_shared<ChestRoomPrizeSetterImpl>(rewardUi->flights, rewardUi->counter, s.Pending(),
                                                          *catalogue.container, analytics);
    }

    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    Catalogue catalogue{s};
    // Held by pointer so that it can be built in the constructor's body, after the balance of 1000
    // has been stored. As a plain member it would be built before that.
    std::unique_ptr<RewardUi> rewardUi;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    // Points to an object owned by the scene, so it must not be deleted here.
    bw::SceneObject* chest = nullptr;
};

TEST_F(PrizeSetterTest, ADiamondPrizePaysItsRewardAndFliesOneDiamondPerTenUpToThirty) {
    struct Case {
        int amount;
        std::size_t diamonds;
    };
    // The number of diamonds is the amount divided by ten, rounded down and capped at 30: 9 gives
    // 0, 309 gives 30, and 310 would give 31 but stays at 30. The cases sit on both sides of these
    // limits.
    const Case cases[] = {{5, 0}, {9, 0}, {10, 1}, {120, 12}, {309, 30}, {310, 30}, {5000, 30}};
    // The cases share one store, so the balance runs on from case to case: 1005, 1014, 1024, 1144,
    // 1453, 1763 and 6763. Amounts too small for a diamond are still paid in full.
    int balance = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "amount " << c.amount);
        catalogue.LabelOf(DiamondChestId).SetReward(c.amount);
        auto setter = Setter();
        setter->SetPrize(catalogue.Find(DiamondChestId));
        setter->ApplyPrize(chest->Node(), {50, 100});
        balance += c.amount;
        EXPECT_EQ(GameState::ScreenPropertiesImpl().Amount(), balance) << "written at once";
        // DiamondCount(false) includes diamonds that exist but do not show yet, while
        // DiamondCount(true) leaves those out. The pair tells apart creating the diamonds and
        // letting them burst out.
        EXPECT_EQ(rewardUi->DiamondCount(false), c.diamonds);
        EXPECT_EQ(rewardUi->DiamondCount(true), 0u) << "they burst out on the next frame";
        setter.reset();  // a setter lives for one payout; its flight goes on without it
        s.Frame();
        EXPECT_EQ(rewardUi->DiamondCount(true), c.diamonds);
        // They reach the counter and go; the counter then shows the new balance.
        s.RunFor(3.0);
        EXPECT_EQ(rewardUi->DiamondCount(false), 0u);
        EXPECT_EQ(rewardUi->counterText->text, std::to_string(balance));
    }
    // Diamond payouts make no analytics report; a product payout does, as a later test shows.
    EXPECT_TRUE(analytics->events.empty());
}

// Samples the stored balance when the first flying diamond shows.
class FirstDiamondWatch : public bw::Behaviour {
    BW_COMPONENT(FirstDiamondWatch)
  public:
    RewardUi* rewardUi = nullptr;
    // A balance is never negative in these tests, so -1 can mean that no diamond has been seen
    // yet.
    int amountAtFirstDiamond = -1;
    double timeAtRun = -1;
    // Takes its sample once, in the first late frame with a showing diamond. Later changes to the
    // balance cannot overwrite it, so the value tells what was stored when the flight began.
    void OnLateFrame() override {
        if (amountAtFirstDiamond < 0 && rewardUi->DiamondCount(true) > 0)
            amountAtFirstDiamond = GameState::ScreenPropertiesImpl().Amount();
    }
};

TEST_F(PrizeSetterTest, TheBalanceIsRaisedBeforeTheFirstDiamondFliesAndTheCounterCountsAfterHalfASecond) {
    auto& watch = s.Scene().CreateObject("Watch").AddComponent<FirstDiamondWatch>();
    // Has to be set before the next frame runs, because OnLateFrame uses the pointer without
    // testing it.
    watch.rewardUi = rewardUi.get();
    catalogue.LabelOf(DiamondChestId).SetReward(120);
    auto setter = Setter();
    setter->SetPrize(catalogue.Find(DiamondChestId));
    setter->ApplyPrize(chest->Node(), {50, 100});
    s.Frame();
    // 1000 plus the reward of 120. A value of 1000 would mean that the diamonds showed before the
    // balance was raised.
    EXPECT_EQ(watch.amountAtFirstDiamond, 1120);
    // The counter still shows the old balance until the diamonds head for it.
    s.RunFor(0.5);
    EXPECT_EQ(rewardUi->counterText->text, "1000");
    s.RunFor(1.2);
    EXPECT_EQ(rewardUi->counterText->text, "1120");
}

TEST_F(PrizeSetterTest, TheDiamondsBurstWithinTheGivenRadiusAroundTheStartPoint) {
    // A reward of 300 gives the full 30 diamonds, which makes it likely that some fly far out.
    catalogue.LabelOf(DiamondChestId).SetReward(300);
    auto setter = Setter();
    setter->SetPrize(catalogue.Find(DiamondChestId));
    setter->ApplyPrize(chest->Node(), {150, 250});
    const bw::Vec3 start = chest->Node().Position();
    // At 0.45 seconds the burst has spread, but the diamonds have not yet set off for the counter,
    // so the distances measured are those of the burst.
    s.RunFor(0.45);
    auto diamonds = s.CanvasObject().GetComponentsInChildren<RewardUI::FlyingDiamond>(true);
    ASSERT_EQ(diamonds.size(), 30u);
    float farthest = 0;
    for (auto* diamond : diamonds) {
        const bw::Vec3 at = diamond->Node().Position();
        // Only x and y count towards the radius; a difference in depth is left out.
        farthest = std::max(farthest, glm::length(bw::Vec2(at.x - start.x, at.y - start.y)));
    }
    // The lower limit matters too: diamonds that never left the start point would pass the upper
    // one with a distance of 0.
    EXPECT_GT(farthest, 100.0f);
    EXPECT_LE(farthest, 250.0f + 1.0f);
}

TEST_F(PrizeSetterTest, AProductPrizeIsBoughtActiveAndReportedByItsModelsName) {
    auto setter = Setter();
    setter->SetPrize(catalogue.Find(SwordId));
    setter->ApplyPrize(chest->Node(), {50, 100});
    // Ownership is looked up by the product's group, "Blades", but the active mark by its type,
    // "blade". Mixing up the two names would query the wrong thing.
    EXPECT_TRUE(catalogue.container->IsProductAvailable("Blades", SwordId));
    EXPECT_TRUE(catalogue.container->IsProductActive("blade", SwordId));
    EXPECT_FALSE(catalogue.container->IsProductAvailable("Skins", HatId));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"NewItemApplied:SwordModel"}));
    // A product prize is free: it takes nothing from the balance and, as checked below, sends no
    // diamonds.
    EXPECT_EQ(GameState::ScreenPropertiesImpl().Amount(), 1000);
    s.RunFor(1.0);
    EXPECT_EQ(rewardUi->DiamondCount(false), 0u);
    EXPECT_EQ(rewardUi->counterText->text, "1000");

    // A second skin takes over the type's active mark.
    auto hat = Setter();
    hat->SetPrize(catalogue.Find(HatId));
    hat->ApplyPrize(chest->Node(), {50, 100});
    EXPECT_TRUE(catalogue.container->IsProductActive("skin", HatId));
    EXPECT_FALSE(catalogue.container->IsProductActive("skin", PlainId));
}

TEST_F(PrizeSetterTest, ApplyingWithoutAPrizePaysNothingAndSaysSo) {
    bw::LogCapture log;
    // SetPrize is left out on purpose here. The payout must then stop with an error in the log and
    // leave both balance and analytics untouched.
    Setter()->ApplyPrize(chest->Node(), {50, 100});
    EXPECT_TRUE(log.Contains("paid out before it was set", bw::LogLevel::Error));
    EXPECT_EQ(GameState::ScreenPropertiesImpl().Amount(), 1000);
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
