#pragma once
// The settings screen: its holder, its switches and the sound icon.

#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {
class SettingsScreenReferenceHolderMono;
class ToggleMono;
}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen

namespace app::screen_handles {

struct Settings {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::Screens::SettingsScreen::SettingsScreenReferenceHolderMono> holder;
    // The switches (also reached through the holder's toggle objects).
    bw::Ref<Packages::Scripts::Runtime::Screens::SettingsScreen::ToggleMono> toggleSound;
    bw::Ref<Packages::Scripts::Runtime::Screens::SettingsScreen::ToggleMono> toggleHaptic;
    // The loudspeaker icon's sound waves, shown while the sound is on.
    bw::Ref<bw::SceneObject> soundWaves;
};

}  // namespace app::screen_handles
