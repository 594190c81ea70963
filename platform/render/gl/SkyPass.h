#pragma once
// The sky behind a camera's view: a soft vertical gradient from its bottom to its top colour.
// Drawn after the opaque world, at the far plane with the depth test on, it shades only the
// pixels the world left open.

#include "platform/core/Math.h"
#include "platform/render/gl/GlProgram.h"

namespace bw {

class SkyPass {
  public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Over the whole picture, or, `behindWorld`, only where the depth buffer is still clear.
    void Draw(Color top, Color bottom, bool behindWorld = false);

  private:
    GlProgram _program;
    int _topAt = -1;
    int _bottomAt = -1;
    unsigned _vao = 0;
};

}  // namespace bw
