#pragma once
// Registers the screens' behaviours (reference holders, the level progress bar, the settings
// switch, the loading bar, the consent text's link handler) under their qualified names for
// scene data.

namespace bw {
class ComponentRegistry;
}

namespace Packages::Scripts::Runtime::Screens {

void RegisterScreensTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime::Screens
