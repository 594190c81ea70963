#pragma once
// What the builder of one screen needs from the whole set: the screen provider's object to
// hang the screen under, the shared panels of "ReusableUI" its presets show, the assets, how
// much of the screen's top and bottom the device's safe area leaves out, and the screen set
// it fills in.

#include <memory>
#include <string>

#include "app/screens/ScreenAssets.h"
#include "platform/core/Math.h"

namespace bw {
class Scene;
class SceneObject;
class SoundClip;
}  // namespace bw

namespace app {
struct ScreenSet;
}

namespace app::screens {

struct ScreenContext {
    bw::Scene& scene;
    const ScreenAssets& assets;
    ScreenSet& set;
    // The screen provider's object ("Screens").
    bw::SceneObject& provider;

    // The shared panels under "ReusableUI" (set once it is built).
    bw::SceneObject* diamondPanel = nullptr;
    bw::SceneObject* levelText = nullptr;
    bw::SceneObject* keysPanel = nullptr;

    // Canvas units the safe area leaves out at the top and the bottom of the screen.
    float safeTop = 0;
    float safeBottom = 0;
    // A screen's size in canvas units (the safe area's), and whether it is wider than tall:
    // each layout picks its arrangement by the shape it is built for.
    bw::Vec2 room{1080, 1920};
    bool landscape = false;

    // Canvas units across the top of a screen that the shared panels (diamonds, level, keys)
    // and the corner buttons take.
    static constexpr float TopBand = 190.0f;
    // The room below the top band, less a margin at the bottom.
    bw::Vec2 Body() const { return {room.x, room.y - TopBand - 30.0f}; }
    // The scale at which something of `size` fits into `space`, at most 1.
    static float Fit(bw::Vec2 size, bw::Vec2 space);
    // The scale (at most 1) at which content `width` wide, reaching `top` above and `bottom`
    // below the screen's middle, fits between the top band and a margin at the bottom.
    float FitBelowBand(float width, float top, float bottom) const;
    // Shrinks a window hanging from the screen's middle (never grows it) so that it, with
    // `overhang` sticking out above and below it (a ribbon, a shadow), stays on the screen.
    void FitWindow(bw::SceneObject& window, float overhang = 70.0f) const;
    // Shrinks a full-screen object so that a window of `size` in its middle fits like
    // FitWindow's: for windows whose own scale is animated.
    void FitAround(bw::SceneObject& fullScreen, bw::Vec2 size, float overhang = 70.0f) const;

    // A full-screen screen object `name` under the provider, switched off, fitted into the
    // safe area when it is first shown.
    bw::SceneObject& AddScreen(const std::string& name) const;
    // The clip, or a short silence when the assets have none (the package's sound lookups
    // want a clip for every sound).
    static std::shared_ptr<bw::SoundClip> Clip(const std::shared_ptr<bw::SoundClip>& clip, const char* name);
};

}  // namespace app::screens
