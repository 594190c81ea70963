#pragma once
// How far from the origin anything of a scene may lie, and how large it may be, along any axis.
// Floats still place things to a few hundredths of a unit out there; beyond it, arithmetic on
// positions and sizes overflows to infinities that the physics world cannot survive. Numbers
// read from outside (scene files, courses) are refused beyond it, and the physics world leaves
// out a shape or a body that does not fit in it.

namespace bw {

inline constexpr float WorldExtent = 1.0e6f;

}  // namespace bw
