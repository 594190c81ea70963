#pragma once
// The chest room's sounds.

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

enum class Sound { Key = 0, OpenChest = 1, ShowPanel = 2, Flash = 3, ShowChest = 4, FallChest = 5 };

// The value's name as written above ("FallChest"); its number for a value outside the list.
const char* SoundName(Sound sound);

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
