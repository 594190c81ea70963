// The injectable reachability answer.

#include <gtest/gtest.h>

#include "platform/core/ScopedPlatform.h"
#include "platform/system/NetworkReachability.h"

TEST(NetworkReachabilityTest, AFixedAnswerReplacesTheInterfaceCheck) {
    {
        bw::ScopedPlatform platform;
        bw::FixedReachability offline(false);
        platform.Provide<bw::NetworkReachability>(&offline);
        EXPECT_FALSE(bw::NetworkReachability::Active().IsReachable());
        offline.Set(true);
        EXPECT_TRUE(bw::NetworkReachability::Active().IsReachable());
    }
    // The interface check runs without failing whatever the machine's network is.
    (void)bw::NetworkReachability::Active().IsReachable();
}
