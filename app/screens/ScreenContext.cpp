/*
 * Turns the safe area's room into scales and screen objects for the layouts. The fitting methods
 * divide the space there is by the space needed and clamp the result to 0.1 to 1, so content is
 * shrunk but never enlarged. For windows, the margin and overhang are added to the needed size
 * first.
 */
#include "app/screens/ScreenContext.h"

#include <algorithm>
#include <vector>

#include "app/ui/UiNode.h"
#include "package/core/ScreenSafeArea.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace app::screens {

bw::SceneObject& ScreenContext::AddScreen(const std::string& name) const {
    ui::UiNode screen = ui::UiNode::Stretch(provider, name);
    screen.Object().AddComponent<Packages::Scripts::Runtime::ScreenPreset::ScreenSafeArea>();
    screen.Active(false);
    return screen;
}

float ScreenContext::Fit(bw::Vec2 size, bw::Vec2 space) {
    // A size without extent counts as fitting, which also keeps the division below off zero.
    if (size.x <= 0 || size.y <= 0) return 1.0f;
    return std::clamp(std::min(space.x / size.x, space.y / size.y), 0.1f, 1.0f);
}

namespace {

constexpr float WindowMargin = 40.0f;

float WindowScale(bw::Vec2 size, bw::Vec2 offset, float overhang, bw::Vec2 room) {
    // An offset from the middle costs room on both sides, so it counts twice: a window 900 wide at
    // x = 50 needs 900 + 100 + 80 = 1080 units.
    const bw::Vec2 needed =
        size + 2.0f * glm::abs(offset) + bw::Vec2{2 * WindowMargin, 2 * (WindowMargin + overhang)};
    return ScreenContext::Fit(needed, room);
}

}  // namespace

float ScreenContext::FitBelowBand(float width, float top, float bottom) const {
    float scale = 1.0f;
    if (width > 0) scale = std::min(scale, room.x / width);
    // Only half the room lies above the middle: at 1920 tall that leaves 960 - 190 = 770 units, so
    // a top of 1000 gives 0.77.
    if (top > 0) scale = std::min(scale, (0.5f * room.y - TopBand) / top);
    if (bottom > 0) scale = std::min(scale, (0.5f * room.y - 30.0f) / bottom);
    return std::clamp(scale, 0.1f, 1.0f);
}

void ScreenContext::FitWindow(bw::SceneObject& window, float overhang) const {
    const auto* rect = window.GetComponent<bw::UiRect>();
    if (!rect) return;
    const float scale = WindowScale(rect->SizeDelta(), rect->AnchoredPosition(), overhang, room);
    window.Node().SetLocalScale({scale, scale, 1.0f});
}

void ScreenContext::FitAround(bw::SceneObject& fullScreen, bw::Vec2 size, float overhang) const {
    const float scale = WindowScale(size, {0, 0}, overhang, room);
    fullScreen.Node().SetLocalScale({scale, scale, 1.0f});
}

std::shared_ptr<bw::SoundClip> ScreenContext::Clip(const std::shared_ptr<bw::SoundClip>& clip,
                                                   const char* name) {
    if (clip) return clip;
    return std::make_shared<bw::SoundClip>(name, std::vector<float>(441, 0.0f));
}

}  // namespace app::screens
