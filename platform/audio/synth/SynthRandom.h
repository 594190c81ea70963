#pragma once
// The synthesiser's own seeded generator (SplitMix64), kept apart from the game's Random so
// that making sounds at start-up never shifts the game's seeded draws.

#include <cmath>
#include <cstdint>

namespace bw {

class SynthRandom {
  public:
    explicit SynthRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. 1 (1 excluded).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    float Range(float low, float high) { return low + static_cast<float>(Unit()) * (high - low); }
    // low .. high - 1.
    int Int(int low, int high) {
        return high <= low ? low : low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low));
    }
    // White noise, -1 .. 1.
    float Noise() { return static_cast<float>(Unit() * 2.0 - 1.0); }
    // Roughly normal, mean 0 and deviation 1 (sum of uniforms).
    float Gauss() {
        double sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += Unit();
        return static_cast<float>((sum - 2.0) * 1.7320508);
    }
    bool Chance(double probability) { return Unit() < probability; }

  private:
    std::uint64_t _state;
};

}  // namespace bw
