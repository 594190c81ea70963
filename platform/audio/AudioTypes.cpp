/*
 * Links SoundPlayer to its scene-data name; changing the string breaks existing scenes.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/ComponentRegistry.h"

namespace bw {

void RegisterAudioTypes(ComponentRegistry& registry) {
    registry.Add<SoundPlayer>("SoundPlayer");
}

}  // namespace bw
