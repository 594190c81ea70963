// The game's icons: in the UI's shared atlas under their names, each its own picture, painted
// in its own colours (a tint would only darken them).

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "art/icons/Icons.h"
#include "platform/ui/ShapePainter.h"

namespace {

struct Look {
    float coverage = 0;    // share of the icon's square that is painted
    float saturation = 0;  // the most colourful painted pixel (max - min channel)
};

Look LookOf(bw::UiShape shape) {
    const bw::Vec2 size = bw::UiShapes::PaintedSize(shape);
    bw::ShapePainter painter(static_cast<int>(size.x), static_cast<int>(size.y));
    bw::UiShapes::Paint(shape, painter);
    Look look;
    int covered = 0;
    for (int j = 0; j < painter.Height(); ++j) {
        for (int i = 0; i < painter.Width(); ++i) {
            const bw::Color c = painter.At(i, j);
            if (c.a < 0.99f) continue;
            ++covered;
            const float high = std::max({c.r, c.g, c.b});
            const float low = std::min({c.r, c.g, c.b});
            look.saturation = std::max(look.saturation, high - low);
        }
    }
    look.coverage = static_cast<float>(covered) / (size.x * size.y);
    return look;
}

TEST(IconsTest, TheIconsAreColouredPicturesInTheSharedAtlas) {
    art::Icons::AddAll();
    const std::array<bw::UiShape, 4> icons{art::Icons::Gem(), art::Icons::Key(), art::Icons::Lock(),
                                           art::Icons::Chest()};
    const std::array<const char*, 4> names{"ui/gem", "ui/key", "ui/lock", "ui/chest"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(bw::UiShapes::Name(icons[i]), names[i]);
        EXPECT_EQ(bw::UiShapes::Find(names[i]), bw::UiShapes::Get(icons[i]));
        EXPECT_EQ(bw::UiShapes::Get(icons[i])->GetTexture(), bw::UiShapes::Atlas());
        EXPECT_EQ(bw::UiShapes::PaintedSize(icons[i]), (bw::Vec2{256, 256}));
        const Look look = LookOf(icons[i]);
        EXPECT_GT(look.coverage, 0.15f) << "a picture, not a speck";
        EXPECT_LT(look.coverage, 0.9f) << "a shape, not a filled square";
        EXPECT_GT(look.saturation, 0.3f) << "in its own colours";
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_NE(icons[i], icons[k]);
    }
    EXPECT_EQ(art::Icons::Gem(), icons[0]) << "asking again adds nothing";
}

}  // namespace
