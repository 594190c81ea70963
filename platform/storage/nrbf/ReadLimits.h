#pragma once
// Bounds a reader keeps to on outside input, beyond the bytes themselves.

#include <cstddef>
#include <cstdint>

namespace bw::nrbf {

// The longest file read as a stream: the game's saves are a few kilobytes (a cycle of a
// thousand days stays under half a megabyte), while memory for a crafted stream grows far
// faster than its size.
inline constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{1} << 20;

struct ReadLimits {
    // How deep records may nest inside the values of other records (value types in value types).
    int maxDepth = 64;
    // How many array elements the null-run records of one stream may stand for in total: each
    // becomes a value in memory, while the record takes two or five bytes.
    std::size_t maxImpliedNulls = std::size_t{1} << 20;
};

}  // namespace bw::nrbf
