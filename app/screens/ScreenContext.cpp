/*
 * Makes the switched-off root object of a screen and gives sound lookups a clip even where the
 * assets have none.
 */
#include "app/screens/ScreenContext.h"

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

std::shared_ptr<bw::SoundClip> ScreenContext::Clip(const std::shared_ptr<bw::SoundClip>& clip,
                                                   const char* name) {
    if (clip) return clip;
    // Builds a new clip of 441 zero samples on each call, so the result is never null.
    return std::make_shared<bw::SoundClip>(name, std::vector<float>(441, 0.0f));
}

}  // namespace app::screens
