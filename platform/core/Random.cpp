/*
 * Draws integers and floats from one process-wide generator, so each draw moves the sequence on
 * for all callers. It starts from a fixed seed, and the same seed followed by the same calls gives
 * the same results.
 */
#include "platform/core/Random.h"

namespace bw {
namespace {

// xoshiro256** seeded through splitmix64: fast, and the same sequence on every platform.
struct Generator {
    std::uint64_t s[4];

    // Stretches one number into four differing words, so even seed 0 avoids the all-zero state,
    // from which Next would return 0 forever.
    void Seed(std::uint64_t seed) {
        for (auto& word : s) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        // Taken before s[1] changes; the updates below build on each other, so their order
        // matters.
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Generator& Gen() {
    static Generator generator = [] {
        Generator g{};
        g.Seed(0x5EED);
        return g;
    }();
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Gen().Seed(seed);
}

std::uint64_t Random::NextBits() {
    return Gen().Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without drawing, leaving the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, as a range from INT_MIN to INT_MAX overflows int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // The limit is a multiple of span. For span 10 the remainder is 5, so the top six values are
    // redrawn.
    std::uint64_t bits;
    do {
        bits = Gen().Next();
    } while (bits >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(bits % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps reaches both 0 and 1.
    const std::uint64_t bits = Gen().Next() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

// Reversed bounds are accepted here: the result runs down from the first towards the second.
float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace bw
