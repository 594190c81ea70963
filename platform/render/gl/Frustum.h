#pragma once
// The six planes of a camera's view volume, to skip what lies wholly outside it.

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace bw {

class Frustum {
  public:
    // From a view-projection matrix in OpenGL's clip space.
    explicit Frustum(const Mat4& viewProjection);
    // False only when the box is certainly outside.
    bool Intersects(const Bounds& box) const;

  private:
    Vec4 _planes[6]{};
};

}  // namespace bw
