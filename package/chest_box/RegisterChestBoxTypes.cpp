/*
 * Makes the chest box's behaviours known to the component registry, so that scene data can refer
 * to them by name.
 */
#include "package/chest_box/RegisterChestBoxTypes.h"

#include <string>

#include "package/chest_box/ChestBoxAnimationEventsMono.h"
#include "package/chest_box/ChestBoxProgressPanelReferenceHolderMono.h"
#include "package/chest_box/ChestBoxReferenceHolderMono.h"
#include "package/chest_box/ChestBoxSettingsMono.h"
#include "package/chest_box/ChestBoxSoundReferenceHolderMono.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

// Each type is paired with its own TypeName, which keeps the registered key and the class in step.
// Changing a TypeName changes the key, so scene data that uses the old name must change with it.
void RegisterChestBoxTypes(bw::ComponentRegistry& registry) {
    registry.Add<ChestBoxSettingsMono>(std::string(ChestBoxSettingsMono::TypeName));
    registry.Add<ChestBoxProgressPanelReferenceHolderMono>(
        std::string(ChestBoxProgressPanelReferenceHolderMono::TypeName));
    registry.Add<ChestBoxReferenceHolderMono>(std::string(ChestBoxReferenceHolderMono::TypeName));
    registry.Add<ChestBoxSoundReferenceHolderMono>(std::string(ChestBoxSoundReferenceHolderMono::TypeName));
    registry.Add<ChestBoxAnimationEventsMono>(std::string(ChestBoxAnimationEventsMono::TypeName));
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
