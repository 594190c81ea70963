#pragma once
// Bounds a reader keeps to on outside input, beyond the bytes themselves.

#include <cstddef>

namespace bw::nrbf {

struct ReadLimits {
    // How deep records may nest inside the values of other records (value types in value types).
    int maxDepth = 64;
    // How many array elements the null-run records of one stream may stand for in total: each
    // becomes a value in memory, while the record takes two or five bytes.
    std::size_t maxImpliedNulls = std::size_t{1} << 20;
};

}  // namespace bw::nrbf
