#pragma once
// The look every screen shares: the game's palette, a few button styles, panel shapes and text
// sizes, so that the whole game reads as one.

#include "art/ui/Palette.h"
#include "platform/core/Math.h"
#include "platform/ui/UiShapes.h"

namespace app::ui {

// The game's palette (art/ui/Palette.h), by its short name here.
namespace Palette = art::Palette;

namespace TextSize {
inline constexpr float Title = 96;
inline constexpr float Heading = 72;
inline constexpr float Button = 56;
inline constexpr float Body = 44;
inline constexpr float Small = 34;
}  // namespace TextSize

enum class ButtonStyle { Primary, Accent, Secondary, Danger, Muted, Round, Ghost };

struct ButtonLook {
    bw::Color fill;
    bw::Color text;
    bw::UiShape shape{};
};

ButtonLook LookOf(ButtonStyle style);

}  // namespace app::ui
