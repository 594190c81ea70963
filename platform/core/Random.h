#pragma once
// The game's one seedable random generator. Integer draws include the lower bound and
// exclude the upper one; real draws include both bounds.

#include <cstdint>

namespace bw {

class Random {
  public:
    static void Seed(std::uint64_t seed);
    // minInclusive .. maxExclusive - 1; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // minInclusive .. maxInclusive.
    static float Range(float minInclusive, float maxInclusive);
    // 0 .. 1, both included.
    static float Value();
    static std::uint64_t NextBits();
};

}  // namespace bw
