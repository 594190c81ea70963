#include "app/web/BrowserHaptics.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace {

// clang-format off
EM_JS(int, BreezewayCanVibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });
EM_JS(void, BreezewayVibrate, (int milliseconds), {
    // Refused before the player's first touch, and in frames without permission: no harm then.
    try { navigator.vibrate(milliseconds); } catch (e) {}
});
// clang-format on

}  // namespace

namespace app {

BrowserHaptics::BrowserHaptics() : _available(BreezewayCanVibrate() != 0) {}

void BrowserHaptics::Rumble(float strength, int milliseconds) {
    if (!_available || strength <= 0.0f || milliseconds <= 0) return;
    BreezewayVibrate(std::min(milliseconds, 1000));
}

}  // namespace app
