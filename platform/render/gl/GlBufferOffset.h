#pragma once
// A byte offset into the bound GL buffer, in the pointer argument where GL takes it (the
// attribute offsets of glVertexAttribPointer, the first index of glDrawElements).

#include <cstddef>

namespace bw {

inline const void* GlBufferOffset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL's own idiom; the "pointer" is never dereferenced here.
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace bw
