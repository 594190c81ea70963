#pragma once
// Which layers collide with which: one table for the whole game (each platform context has its
// own), like a project setting.
// Every pair of layers collides until told otherwise; the table is symmetric. It applies to
// contacts and to trigger events alike.

#include <cstdint>

namespace bw {

class LayerCollisionMatrix {
  public:
    // Layers outside 0..31 raise std::out_of_range.
    static bool Collides(int a, int b);
    static void SetCollides(int a, int b, bool collides);
    // Bit i of row `layer` is set when `layer` collides with layer i.
    static std::uint32_t Row(int layer);
    // Every layer collides with every layer again.
    static void Reset();
    // Grows with every change, so that worlds notice one.
    static std::uint64_t Version();
};

}  // namespace bw
