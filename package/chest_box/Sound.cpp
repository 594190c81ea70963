/*
 * Maps each Sound value to a fixed text.
 */
#include "package/chest_box/Sound.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

const char* SoundName(Sound sound) {
    switch (sound) {
        case Sound::Key:
            return "Key";
        case Sound::OpenChest:
            return "OpenChest";
        case Sound::FallChest:
            return "FallChest";
        case Sound::Flash:
            return "Flash";
    }
    // Reached only by a value cast from outside the enum, such as static_cast<Sound>(4).
    return "Unknown";
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
