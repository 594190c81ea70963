#include "app/screens/ScreenContext.h"

#include <algorithm>
#include <vector>

#include "app/ui/UiNode.h"
#include "package/core/ScreenSafeArea.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/SceneObject.h"

namespace app::screens {

bw::SceneObject& ScreenContext::AddScreen(const std::string& name) const {
    ui::UiNode screen = ui::UiNode::Stretch(provider, name);
    screen.Object().AddComponent<Packages::Scripts::Runtime::ScreenPreset::ScreenSafeArea>();
    screen.Active(false);
    return screen;
}

float ScreenContext::Fit(bw::Vec2 size, bw::Vec2 space) {
    if (size.x <= 0 || size.y <= 0) return 1.0f;
    return std::clamp(std::min(space.x / size.x, space.y / size.y), 0.1f, 1.0f);
}

std::shared_ptr<bw::SoundClip> ScreenContext::Clip(const std::shared_ptr<bw::SoundClip>& clip,
                                                   const char* name) {
    if (clip) return clip;
    return std::make_shared<bw::SoundClip>(name, std::vector<float>(441, 0.0f));
}

}  // namespace app::screens
