#pragma once
// The chest box's sounds.

namespace Packages::Scripts::Runtime::Screens::ChestBox {

enum class Sound { Key = 0, OpenChest = 1, FallChest = 2, Flash = 3 };

// The value's name as written above ("FallChest"); "Unknown" for a value outside the list.
const char* SoundName(Sound sound);

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
