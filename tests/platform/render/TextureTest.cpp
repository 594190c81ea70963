// Pictures painted by code when their pixels are first needed: nothing is painted before, the
// painter runs once, and a later painter paints over what is there.

#include <gtest/gtest.h>

#include "platform/render/Texture.h"

namespace {

TEST(TextureTest, APainterRunsOnceWhenThePixelsAreFirstNeeded) {
    bw::Texture texture("label", 4, 2);
    int runs = 0;
    texture.SetPainter([&runs](bw::Texture& t) {
        ++runs;
        // Only row 0 is painted, so row 1 shows what unpainted pixels hold.
        for (int x = 0; x < t.Width(); ++x)
            t.SetPixel(x, 0, bw::Color{1, 0, 0, 1});
    });
    EXPECT_EQ(texture.Width(), 4);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_TRUE(texture.WaitsForPainter());
    EXPECT_EQ(runs, 0) << "knowing its size paints nothing";

    // Read while the painter is still waiting, so the rise checked below comes from the painting.
    const std::uint64_t before = texture.Version();
    EXPECT_EQ(texture.GetPixel(1, 0), (bw::Color{1, 0, 0, 1}));
    EXPECT_EQ(texture.GetPixel(1, 1), bw::Color::Clear());
    EXPECT_EQ(runs, 1);
    EXPECT_GT(texture.Version(), before) << "the renderer sees painted pixels as new";
    // Four bytes for each of the 4 x 2 pixels, 32 in all.
    EXPECT_EQ(texture.Pixels().size(), 4u * 2u * 4u);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(texture.WaitsForPainter());

    // A painter given later paints over the pixels there are.
    texture.SetPainter([](bw::Texture& t) { t.SetPixel(0, 1, bw::Color{0, 0, 1, 1}); });
    // Rows follow one another from row 0, so pixel (0, 1) starts at byte 16 and its blue is byte
    // 18.
    EXPECT_EQ(texture.Pixels()[(1 * 4 + 0) * 4 + 2], 255);
    EXPECT_EQ(texture.GetPixel(1, 0), (bw::Color{1, 0, 0, 1}));
}

TEST(TextureTest, EveryWayToThePixelsPaintsFirst) {
    struct Case {
        const char* name;
        void (*touch)(bw::Texture&);
    };
    const Case cases[] = {
        {"Pixels", [](bw::Texture& t) { (void)t.Pixels(); }},
        {"MutablePixels", [](bw::Texture& t) { (void)t.MutablePixels(); }},
        {"GetPixel", [](bw::Texture& t) { (void)t.GetPixel(0, 0); }},
        {"SetPixel", [](bw::Texture& t) { t.SetPixel(1, 1, bw::Color::White()); }},
    };
    for (const Case& c : cases) {
        bw::Texture texture("t", 2, 2);
        // The painter colours (0, 0) while the SetPixel case writes (1, 1), so neither can hide
        // the other.
        texture.SetPainter([](bw::Texture& t) { t.SetPixel(0, 0, bw::Color{0, 1, 0, 1}); });
        c.touch(texture);
        // Checked before GetPixel below, which would itself run a painter that was still waiting.
        EXPECT_FALSE(texture.WaitsForPainter()) << c.name;
        EXPECT_EQ(texture.GetPixel(0, 0), (bw::Color{0, 1, 0, 1})) << c.name;
    }
}

}  // namespace
