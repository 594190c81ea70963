#pragma once
// A pair of whole numbers set in the editor, such as a range of diamonds (x to y - 1).

#include "platform/core/FieldVisitor.h"

namespace Packages::Scripts::Runtime {

struct Vector2Int {
    int x = 0;
    int y = 0;

    void Fields(bw::FieldVisitor& v) {
        v("x", x);
        v("y", y);
    }
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace Packages::Scripts::Runtime
