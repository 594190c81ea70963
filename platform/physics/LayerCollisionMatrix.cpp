/*
 * Keeps one 32-bit row per layer in the current platform context's table. A write sets or clears
 * both mirrored bits, and the version rises only when a row really changed, so a reader can
 * compare versions instead of rows.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/core/Platform.h"

namespace bw {
namespace {

constexpr std::uint32_t AllCollide = 0xFFFFFFFFu;

struct Table {
    std::array<std::uint32_t, 32> rows{};
    // Starts above the 0 that PairFilter begins with, so the two differ at first.
    std::uint64_t version = 1;
    Table() { rows.fill(AllCollide); }
};

// Each platform context keeps its own table.
Table& Current() {
    return Platform::Current().Table<Table>();
}

std::size_t Checked(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("Layer numbers must be between 0 and 31 (got " + std::to_string(layer) + ")");
    }
    return static_cast<std::size_t>(layer);
}

}  // namespace

bool LayerCollisionMatrix::Collides(int a, int b) {
    return (Current().rows[Checked(a)] >> Checked(b)) & 1u;
}

void LayerCollisionMatrix::SetCollides(int a, int b, bool collides) {
    // Both numbers are checked before the table is touched, so a bad one throws with nothing
    // changed.
    const std::size_t i = Checked(a);
    const std::size_t j = Checked(b);
    Table& table = Current();
    const auto before = table.rows;
    if (collides) {
        table.rows[i] |= 1u << j;
        table.rows[j] |= 1u << i;
    } else {
        // Layers 3 and 5 clear bit 5 of row 3 and bit 3 of row 5.
        table.rows[i] &= ~(1u << j);
        table.rows[j] &= ~(1u << i);
    }
    if (table.rows != before) ++table.version;
}

std::uint32_t LayerCollisionMatrix::Row(int layer) {
    return Current().rows[Checked(layer)];
}

void LayerCollisionMatrix::Reset() {
    Table& table = Current();
    // A table that is already full keeps its version.
    for (std::uint32_t row : table.rows) {
        if (row != AllCollide) {
            table.rows.fill(AllCollide);
            ++table.version;
            return;
        }
    }
}

std::uint64_t LayerCollisionMatrix::Version() {
    return Current().version;
}

}  // namespace bw
