/*
 * Ties behaviour classes of the screens framework to text names in the component registry, in one
 * call that keeps no state of its own.
 */
#include "package/core/RegisterPackageCoreTypes.h"

#include "package/core/DarkBackground.h"
#include "package/core/PendingMono.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/core/ScreenSafeArea.h"
#include "package/core/ScreenStatePreset.h"
#include "package/core/ScreenStateReaderMono.h"
#include "package/core/UIBaseClass.h"
#include "package/core/UIScreensLayer.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime {

// Scene data refers to these strings, so they must stay as they are even if a class is renamed or
// moved to another namespace; a new behaviour needs its own entry here.
void RegisterPackageCoreTypes(bw::ComponentRegistry& registry) {
    registry.Add<Providers::ScreenProviderImpl>("ScreenProviderImpl");
    registry.Add<ScreenUtils::PendingMono>("PendingMono");
    registry.Add<ScreenPreset::ScreenStatePreset>("ScreenStatePreset");
    registry.Add<ScreenPreset::ScreenStateReaderMono>("ScreenStateReaderMono");
    registry.Add<ScreenPreset::UIBaseClass>("UIBaseClass");
    registry.Add<ScreenPreset::UIScreensLayer>("UIScreensLayer");
    registry.Add<ScreenPreset::ScreenSafeArea>("ScreenSafeArea");
    registry.Add<Screens::DarkBackground>("DarkBackground");
}

}  // namespace Packages::Scripts::Runtime
