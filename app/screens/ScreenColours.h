#pragma once
// Colours the screens add to the game's palette (art/ui/Palette.h), for the tiles of the start
// screen and the reward pop-ups, in the same bright and soft family.

#include "platform/core/Math.h"

namespace app::screens::Colours {

inline constexpr bw::Color Violet = bw::Color::Hex(0x9B5DE5);
inline constexpr bw::Color Pink = bw::Color::Hex(0xF15BB5);
inline constexpr bw::Color Teal = bw::Color::Hex(0x00BBA7);
inline constexpr bw::Color Night = bw::Color::Hex(0x2A2E5C);
// The dark translucent pill behind numbers shown over the race.
inline constexpr bw::Color Pill(0.11f, 0.12f, 0.26f, 0.62f);
// A track a bar fills.
inline constexpr bw::Color Track(0.16f, 0.18f, 0.32f, 0.35f);

}  // namespace app::screens::Colours
