/*
 * Adds the chest room's component types to a registry, each under the TypeName its class declares,
 * so the name is written in one place. A new behaviour for this room needs its own Add line here
 * before the registry can know it.
 */
#include "package/chest_room/RegisterChestRoomTypes.h"

#include <string>

#include "package/chest_room/ChestRoomAnimationEventsMono.h"
#include "package/chest_room/ChestRoomReferenceHolderMono.h"
#include "package/chest_room/ChestRoomSettingsMono.h"
#include "package/chest_room/ChestRoomSoundReferenceHolderMono.h"
#include "package/chest_room/SmallChestReferenceHolderMono.h"
#include "platform/core/ComponentRegistry.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

namespace {

// T must declare a static TypeName. The conversion is spelled out because std::string is not built
// implicitly from a string_view.
template <class T>
void Add(bw::ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::TypeName));
}

}  // namespace

void RegisterChestRoomTypes(bw::ComponentRegistry& registry) {
    Add<ChestRoomSettingsMono>(registry);
    Add<ChestRoomReferenceHolderMono>(registry);
    Add<ChestRoomSoundReferenceHolderMono>(registry);
    Add<SmallChestReferenceHolderMono>(registry);
    Add<ChestRoomAnimationEventsMono>(registry);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
