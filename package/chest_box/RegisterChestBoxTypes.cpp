#include "package/chest_box/RegisterChestBoxTypes.h"

#include <string>

#include "package/chest_box/ChestBoxProgressPanelReferenceHolderMono.h"
#include "package/chest_box/ChestBoxSettingsMono.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

void RegisterChestBoxTypes(bw::ComponentRegistry& registry) {
    registry.Add<ChestBoxSettingsMono>(std::string(ChestBoxSettingsMono::TypeName));
    registry.Add<ChestBoxProgressPanelReferenceHolderMono>(
        std::string(ChestBoxProgressPanelReferenceHolderMono::TypeName));
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
