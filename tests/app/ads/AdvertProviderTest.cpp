// Simulated rewarded adverts: readiness, the countdown overlay, early closing, the reward.

#include <gtest/gtest.h>

#include "app/ads/AdvertProvider.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

namespace {

// Fixture with one engine and an empty scene "S" that SetUp loads, so a provider finds an active
// scene to put its overlay in. Tests build a provider on the engine and then run frames, which is
// how the wait and the countdown go forward.
class AdvertProviderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.Scenes().Register("S", [](bw::Scene&) {});
        engine.Scenes().LoadNow("S");
    }
    // Null when the overlay or its button is not in the active scene, so the tests use the same
    // call to check that the overlay is up and that it is gone.
    bw::Button* CloseButton() {
        bw::SceneObject* close = engine.ActiveScene()->Find("AdvertOverlay/Backdrop/ButtonClose");
        return close ? close->GetComponent<bw::Button>() : nullptr;
    }
    // Runs frames until the provider has an advert, and returns how long that took.
    double WaitUntilReady(app::AdvertProvider& ads) {
        const double start = bw::Time::UnscaledNow();
        // The ten-second cap ends the loop when no advert comes. The result is then about 10,
        // which breaks the upper bound of a test that checks the time; other tests notice at their
        // next Show.
        while (!ads.IsReady() && bw::Time::UnscaledNow() - start < 10)
            engine.Frame(1.0f / 60);
        return bw::Time::UnscaledNow() - start;
    }
    bw::Engine engine;
};

TEST_F(AdvertProviderTest, AnAdvertIsReadyOneToThreeSecondsAfterThePreviousOne) {
    app::AdvertProvider ads(engine, app::AdvertMode::Simulated, 7);
    int readyNotices = 0;
    ads.OnReady.Subscribe([&] { ++readyNotices; });
    EXPECT_FALSE(ads.IsReady());
    const double first = WaitUntilReady(ads);
    EXPECT_GE(first, 1.0);
    // Readiness is looked at after whole frames, so the measured time may run one frame past the
    // three seconds.
    EXPECT_LE(first, 3.0 + 1.0 / 60);
    EXPECT_EQ(readyNotices, 1);
    ASSERT_TRUE(ads.Show([] {}));
    engine.RunFor(app::AdvertProvider::CountdownSeconds + 0.1);
    const double second = WaitUntilReady(ads);
    // RunFor went 0.1 s past the end of the countdown, so part of the new wait was over before the
    // measuring began; the lower bound is loosened to 0.8 for that.
    EXPECT_GE(second, 1.0 - 0.2);
    EXPECT_LE(second, 3.0 + 1.0 / 60);
}

TEST_F(AdvertProviderTest, TheRewardIsPaidOnceWhenTheCountdownEndsAndNeverWhenClosedEarly) {
    app::AdvertProvider ads(engine, app::AdvertMode::Simulated, 3);
    WaitUntilReady(ads);
    int rewards = 0;
    ASSERT_TRUE(ads.Show([&] { ++rewards; }, "final"));
    EXPECT_FALSE(ads.Show([&] { ++rewards; })) << "one advert at a time";
    engine.Frame(1.0f / 60);
    ASSERT_NE(CloseButton(), nullptr) << "the overlay is on screen";
    // With the frame above this makes about 4.92 s, just short of the countdown's end; the next
    // 0.2 s carries it to about 5.12 s.
    engine.RunFor(4.9);
    EXPECT_EQ(rewards, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(rewards, 1);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(CloseButton(), nullptr) << "the overlay is gone";

    WaitUntilReady(ads);
    ASSERT_TRUE(ads.Show([&] { ++rewards; }, "keys"));
    engine.RunFor(2.0);
    CloseButton()->Press();
    // Two seconds had passed before the close, so six more go well beyond the old countdown and
    // would bring out a reward that was still pending.
    engine.RunFor(6.0);
    EXPECT_EQ(rewards, 1) << "closed early: nothing paid";
    // Show was called three times, but the refused call leaves no record.
    ASSERT_EQ(ads.History().size(), 2u);
    EXPECT_TRUE(ads.History()[0].rewarded);
    EXPECT_TRUE(ads.History()[1].closedEarly);
    EXPECT_EQ(ads.History()[1].placement, "keys");
}

TEST_F(AdvertProviderTest, ALoadOfTheSceneUnderAnAdvertPaysNothing) {
    app::AdvertProvider ads(engine, app::AdvertMode::Simulated, 5);
    WaitUntilReady(ads);
    int rewards = 0;
    ads.Show([&] { ++rewards; });
    engine.Scenes().ReloadActive();
    // Longer than the countdown, so a payment that outlived the reload would show here.
    engine.RunFor(6.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads.IsShowing());
}

TEST_F(AdvertProviderTest, InstantAdvertsPayAtOnceAndNoneAreNeverReady) {
    app::AdvertProvider instant(engine, app::AdvertMode::Instant, 1);
    int rewards = 0;
    EXPECT_TRUE(instant.IsReady());
    EXPECT_TRUE(instant.Show([&] { ++rewards; }));
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(instant.IsReady());

    app::AdvertProvider none(engine, app::AdvertMode::None, 1);
    // More than three times the longest wait of a simulated advert.
    engine.RunFor(10);
    EXPECT_FALSE(none.IsReady());
    EXPECT_FALSE(none.Show([&] { ++rewards; }));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(app::AdvertProvider::ParseMode("none"), app::AdvertMode::None);
    EXPECT_EQ(app::AdvertProvider::ParseMode("instant"), app::AdvertMode::Instant);
}

}  // namespace
