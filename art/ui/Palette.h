#pragma once
// The colours of the game's screens: the sky and ink of every screen, the paper of its panels,
// the colours of its kinds of button, and those of the crystals, gold and keys it counts.

#include "platform/core/Math.h"

namespace art::Palette {

inline constexpr bw::Color Sky = bw::Color::Hex(0x6EC6FF);
inline constexpr bw::Color Ink = bw::Color::Hex(0x2B2D42);
inline constexpr bw::Color InkSoft = bw::Color::Hex(0x5C5F7A);
inline constexpr bw::Color Paper = bw::Color::Hex(0xFFFFFF);
inline constexpr bw::Color PanelFill = bw::Color::Hex(0xFFF8EC);
inline constexpr bw::Color PanelEdge = bw::Color::Hex(0xF2C94C);
inline constexpr bw::Color Backdrop = bw::Color::Hex(0x1B1F3B);
inline constexpr bw::Color Primary = bw::Color::Hex(0x2ECC71);  // go / start / claim
inline constexpr bw::Color PrimaryDark = bw::Color::Hex(0x1E9E55);
inline constexpr bw::Color Accent = bw::Color::Hex(0xFF8C42);     // adverts, multipliers
inline constexpr bw::Color Secondary = bw::Color::Hex(0x4D9DE0);  // neutral actions
inline constexpr bw::Color Danger = bw::Color::Hex(0xE84855);     // restart, fail
inline constexpr bw::Color Muted = bw::Color::Hex(0xB8BCC8);      // no thanks, disabled
inline constexpr bw::Color Diamond = bw::Color::Hex(0x3DDCFF);
inline constexpr bw::Color Gold = bw::Color::Hex(0xFFD23F);
inline constexpr bw::Color Key = bw::Color::Hex(0xFFC233);

}  // namespace art::Palette
