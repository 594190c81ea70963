#pragma once
// How a force handed to a body acts on it.

namespace bw {

enum class ForceMode {
    // A continuous force over the next physics step; heavier bodies gain less speed.
    Force,
    // An instant kick; heavier bodies gain less speed.
    Impulse,
    // An instant change of velocity, whatever the mass.
    VelocityChange,
    // A continuous acceleration over the next physics step, whatever the mass.
    Acceleration,
};

}  // namespace bw
