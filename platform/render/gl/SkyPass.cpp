/*
 * Paints a two-colour gradient with one full-screen triangle, over everything or only where the
 * depth buffer is still clear, and leaves its depth, blend and cull state set when it returns.
 */
#include "platform/render/gl/SkyPass.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/ShaderSources.h"

namespace bw {

SkyPass::SkyPass() : _program("sky", shaders::SkyVertex, shaders::SkyFragment) {
    _topAt = _program.Location("uTop");
    _bottomAt = _program.Location("uBottom");
    glGenVertexArrays(1, &_vao);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &_vao);
}

void SkyPass::Draw(Color top, Color bottom, bool behindWorld) {
    _program.Use();
    glUniform3f(_topAt, top.r, top.g, top.b);
    glUniform3f(_bottomAt, bottom.r, bottom.g, bottom.b);
    if (behindWorld) {
        // The triangle lies at depth 1, where the cleared depth buffer is: LEQUAL passes only there.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // The sky must not write depth. The mask stays off afterwards, so a later depth clear or depth
    // write has to turn it on again.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace bw
