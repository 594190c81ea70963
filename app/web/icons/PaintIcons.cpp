// Paints the web app's icons with the game's own painters at build time: the diamond of the
// game's UI on the game's sky, as 192 and 512 pixel icons, a maskable one whose diamond keeps
// inside the middle 80 % that every mask shape leaves, and the 180 pixel touch icon.
//
//     paint_icons OUT_FOLDER     (run by Node.js with the host's file system)

#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ui/Theme.h"
#include "art/icons/Icons.h"
#include "platform/ui/ShapePainter.h"
#include "platform/ui/UiShapes.h"

namespace {

using bw::ShapePainter;

struct Icon {
    const char* name;
    int size;
    // The diamond's width as a share of the icon; the rest is sky.
    float gemShare;
    // Rounded corners (0 for a square that the system masks itself).
    float cornerShare;
};

bw::Color Mix(bw::Color a, bw::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

bool Write(const ShapePainter& painter, const std::string& file) {
    const int w = painter.Width();
    const int h = painter.Height();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row) {
        // PNG rows run top down, the painter's bottom up.
        const int j = h - 1 - row;
        for (int i = 0; i < w; ++i) {
            const bw::Color c = painter.At(i, j);
            std::uint8_t* px = &rgba[(static_cast<std::size_t>(row) * w + i) * 4];
            const float channels[4] = {c.r, c.g, c.b, c.a};
            for (int k = 0; k < 4; ++k) {
                const float v = channels[k] < 0 ? 0 : channels[k] > 1 ? 1 : channels[k];
                px[k] = static_cast<std::uint8_t>(v * 255.0f + 0.5f);
            }
        }
    }
    return stbi_write_png(file.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

ShapePainter Paint(const Icon& icon) {
    const float s = static_cast<float>(icon.size);
    ShapePainter painter(icon.size, icon.size);
    const float corner = icon.cornerShare * s;
    const bw::Vec2 centre{s * 0.5f, s * 0.5f};
    // The sky: the game's sky blue at the top into its backdrop at the bottom.
    painter.Fill(
        [&](bw::Vec2 q) {
            return ShapePainter::Box(q, centre, {s * 0.5f, s * 0.5f}, corner);
        },
        [&](bw::Vec2 q) { return Mix(app::ui::Palette::Backdrop, app::ui::Palette::Sky, q.y / s); });
    // The glow and the diamond of the UI, painted at the icon's size.
    const float gem = icon.gemShare * s;
    const bw::Vec2 shape = bw::UiShapes::PaintedSize(art::Icons::Gem());
    const float glow = gem * 1.35f;
    painter.SetPlacement(centre - bw::Vec2{glow, glow} * 0.5f, glow / shape.x);
    bw::UiShapes::Paint(bw::UiShape::Glow, painter);
    painter.SetPlacement(centre - bw::Vec2{gem, gem} * 0.5f, gem / shape.x);
    bw::UiShapes::Paint(art::Icons::Gem(), painter);
    return painter;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_icons OUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const Icon icons[] = {
        {"icon-192.png", 192, 0.72f, 0.18f},
        {"icon-512.png", 512, 0.72f, 0.18f},
        // The mask may cut anything outside the middle circle of 80 %: the diamond stays in it.
        {"icon-maskable-512.png", 512, 0.56f, 0.0f},
        {"apple-touch-icon.png", 180, 0.68f, 0.0f},
    };
    for (const Icon& icon : icons) {
        const std::string file = folder + "/" + icon.name;
        if (!Write(Paint(icon), file)) {
            std::fprintf(stderr, "paint_icons: %s could not be written\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
