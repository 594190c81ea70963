#pragma once
// The sky behind a camera's view: a soft vertical gradient from its bottom to its top colour.

#include "platform/core/Math.h"
#include "platform/render/gl/GlProgram.h"

namespace bw {

class SkyPass {
  public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void Draw(Color top, Color bottom);

  private:
    GlProgram _program;
    int _topAt = -1;
    int _bottomAt = -1;
    unsigned _vao = 0;
};

}  // namespace bw
