// The package's sample advert provider and the analytics log lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "package/core/SampleScreenAdsImpl.h"
#include "package/core/ScreenAnalyticsImpl.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "platform/core/Log.h"
#include "tests/package/core/support/PackageTestEnvironment.h"

namespace {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
using Packages::Scripts::Runtime::Screens::ScreenUtils::SampleScreenAdsImpl;
using Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAnalyticsImpl;

TEST(SampleScreenAdsTest, AnAdvertIsAlwaysReadyAndItsRewardComesBeforeTheCallReturns) {
    SampleScreenAdsImpl ads;
    EXPECT_TRUE(ads.RewardIsLoaded());
    int rewards = 0;
    // No frames are run before the check, so the callback has to be called inside this call.
    ads.ActionAfterReward([&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    ads.ActionAfterReward(nullptr);  // nothing to call

    int loaded = 0;
    ads.RewardLoaded();  // no subscribers
    const auto subscription = ads.SubscribeOnRewardLoaded([&] { ++loaded; });
    ads.RewardLoaded();
    // Of the three RewardLoaded calls, only the one made while subscribed counts, which leaves
    // loaded at 1.
    ads.UnsubscribeOnRewardLoaded(subscription);
    ads.RewardLoaded();
    EXPECT_EQ(loaded, 1);
}

TEST(ScreenAnalyticsTest, EventsAreLoggedWithTheCurrentLevel) {
    // Set up first, so that the properties below work on the test's own store.
    bwtest::package::PackageTestEnvironment env;
    auto properties = std::make_shared<ScreenPropertiesImpl>();
    properties->SetLevel(7);
    ScreenAnalyticsImpl analytics(properties);
    bw::LogCapture log;

    analytics.GetMoreKeysReceived();
    analytics.NewItemApplied("SkinPirate");
    // Written straight to the store, past the properties object. The next line must still log
    // level 8, so the level has to be read at each event and not kept from construction.
    env.Store().SetInt("Level", 8);  // the gameplay won a level meanwhile
    analytics.ChestBoxOpened("BladeFire");
    analytics.GetMoreKeysClicked();
    analytics.GetMoreCrystalsClicked();
    analytics.MoreCrystalsReceived(150);

    // Six events give three lines: the two clicks and the received crystals log nothing. The size
    // is asserted first because the loop indexes the lines.
    ASSERT_EQ(log.Lines().size(), 3u);
    const char* expected[] = {"7, KeysReceived", "7, SkinPirate", "8, BladeFire"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(log.Lines()[i].text, expected[i]);
        EXPECT_EQ(log.Lines()[i].level, bw::LogLevel::Info);
    }
}

}  // namespace
