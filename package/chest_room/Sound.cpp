/*
 * Turns a sound into its enumerator's name, for example FallChest for value 5; a value that
 * matches no case leaves the switch and yields Unknown.
 */
#include "package/chest_room/Sound.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

const char* SoundName(Sound sound) {
    switch (sound) {
        case Sound::Key:
            return "Key";
        case Sound::OpenChest:
            return "OpenChest";
        case Sound::ShowPanel:
            return "ShowPanel";
        case Sound::Flash:
            return "Flash";
        case Sound::ShowChest:
            return "ShowChest";
        case Sound::FallChest:
            return "FallChest";
    }
    return "Unknown";
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
