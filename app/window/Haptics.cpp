/*
 * Keeps the first haptic device that supports simple rumble open for the object's lifetime;
 * without one, Rumble does nothing.
 */
#include "app/window/Haptics.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace app {

Haptics::Haptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int i = 0; i < SDL_NumHaptics() && !_device; ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        // A device that opens but cannot rumble is closed again and the next is tried.
        if (SDL_HapticRumbleInit(device) == 0) {
            _device = device;
            bw::Log::Info(std::string("Haptics: ") +
                          (SDL_HapticName(i) ? SDL_HapticName(i) : "rumble device"));
        } else {
            SDL_HapticClose(device);
        }
    }
}

Haptics::~Haptics() {
    if (_device) SDL_HapticClose(static_cast<SDL_Haptic*>(_device));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::Rumble(float strength, int milliseconds) {
    if (!_device) return;
    // Out-of-range input is clamped: strength 1.4 plays as 1, -20 ms as 0.
    SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_device), std::clamp(strength, 0.0f, 1.0f),
                         static_cast<Uint32>(std::max(milliseconds, 0)));
}

}  // namespace app
