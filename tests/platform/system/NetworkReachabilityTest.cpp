// The injectable reachability answer.

#include <gtest/gtest.h>

#include "platform/system/NetworkReachability.h"

TEST(NetworkReachabilityTest, AFixedAnswerReplacesTheInterfaceCheck) {
    bw::FixedReachability offline(false);
    bw::NetworkReachability::SetActive(&offline);
    EXPECT_FALSE(bw::NetworkReachability::Active().IsReachable());
    offline.Set(true);
    EXPECT_TRUE(bw::NetworkReachability::Active().IsReachable());
    bw::NetworkReachability::SetActive(nullptr);
    // The interface check runs without failing whatever the machine's network is.
    (void)bw::NetworkReachability::Active().IsReachable();
}
