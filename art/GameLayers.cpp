/*
 * Gives layers 6 and 8 their names in the platform's table.
 */
#include "art/GameLayers.h"

#include "platform/core/Layers.h"

namespace art {

void GameLayers::Register() {
    bw::Layers::SetName(Characters, CharactersName);
    bw::Layers::SetName(UIScreen, UIScreenName);
}

}  // namespace art
