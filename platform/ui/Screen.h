#pragma once
// The device screen as the UI sees it: size in pixels, pixel density and the safe area (the
// part not covered by a notch or rounded corners). Pixels count from the lower-left corner,
// y up. The window sets it, so do `--safe-area` and tests; the UI reads it every frame. Each
// platform context has a screen of its own.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/Rectangle.h"

namespace bw {

class Screen {
  public:
    // Density at which one UI pixel is one device pixel (the drag threshold scales with it).
    static constexpr float ReferenceDpi = 160.0f;

    static int Width();
    static int Height();
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    static void SetSize(int width, int height);

    static float Dpi();
    static void SetDpi(float dpi);
    // Dpi / ReferenceDpi; 1 on a reference screen.
    static float DpiScale() { return Dpi() / ReferenceDpi; }

    // The safe area in pixels, inside the screen. The whole screen unless one was set.
    static Rectangle SafeArea();
    // Pixels outside the screen are cut off when read.
    static void SetSafeArea(Rectangle area);
    static void ClearSafeArea();
    // "x,y,width,height" in pixels (as `--safe-area` gives it); nothing when it is not four
    // numbers with a positive width and height.
    static std::optional<Rectangle> ParseArea(std::string_view text);

    // The anchors that fit a full-screen panel into the safe area: the sides always, the
    // bottom and the top only when asked (otherwise the current anchor's y stays).
    struct Anchors {
        Vec2 min;
        Vec2 max;
    };
    static Anchors SafeAreaAnchors(Vec2 currentMin, Vec2 currentMax, bool fitBottom = true,
                                   bool fitTop = true);
    static Anchors SafeAreaAnchors(Rectangle safeArea, Vec2 screenSize, Vec2 currentMin, Vec2 currentMax,
                                   bool fitBottom, bool fitTop);

    // Grows whenever the size, density or safe area changes.
    static std::uint64_t Version();
    // Back to the defaults: 1080 x 1920 at the reference density, no safe area.
    static void Reset();
};

}  // namespace bw
