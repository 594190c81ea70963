// The final screen's place: the badge beside the stars reads the place and the stars light up
// as far as the place earns them; without a race the three stars stay lit and no badge shows.

#include <gtest/gtest.h>

#include "app/screens/layouts/PlaceBadge.h"
#include "package/core/ScreenProviderImpl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/screens/ScreensScene.h"

namespace screenstest {
namespace {

using app::screens::PlaceBadge;

PlaceBadge& BadgeOf(ScreensScene& s) {
    bw::SceneNode* heading = s.set.provider->Owner().Node().Find("FinalScreen/LevelCompleted");
    if (!heading) throw std::runtime_error("the final screen has no heading");
    return *heading->Owner().GetComponent<PlaceBadge>();
}

int LitStars(const PlaceBadge& badge) {
    int lit = 0;
    for (const auto& star : badge.stars)
        lit += star->color == badge.lit ? 1 : 0;
    return lit;
}

TEST(PlaceBadgeTest, ThePlaceReadsBesideTheStarsItEarns) {
    ScreensScene s;
    s.Rig().Open("FinalScreen");
    s.RunFor(1.0);
    PlaceBadge& badge = BadgeOf(s);
    ASSERT_EQ(badge.stars.size(), 3u);
    // No race in this scene: every star lit, no place shown.
    EXPECT_EQ(LitStars(badge), 3);
    EXPECT_FALSE(badge.badge->ActiveSelf());

    const struct {
        int place;
        const char* text;
        int stars;
    } cases[] = {{1, "1st", 3}, {2, "2nd", 2}, {3, "3rd", 2}, {4, "4th", 1}, {6, "6th", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        badge.Show(c.place);
        EXPECT_TRUE(badge.badge->ActiveSelf());
        EXPECT_EQ(badge.text->text, c.text);
        EXPECT_EQ(LitStars(badge), c.stars);
        // The first earned star is the big middle one.
        EXPECT_EQ(badge.stars.front()->color, badge.lit);
        EXPECT_EQ(badge.badgeImage->color, badge.medals[std::min<std::size_t>(c.place - 1, 3)]);
    }
    badge.Show(0);
    EXPECT_EQ(LitStars(badge), 3);
    EXPECT_FALSE(badge.badge->ActiveSelf());
}

}  // namespace
}  // namespace screenstest
