/*
 * Turns ImGui draw data into GL draw calls on framebuffer 0. The constructor sets up the vertex
 * layout and uploads the font atlas, whose GL name ImGui then hands back through each command's
 * texture id. Render sets its own blend, scissor and projection state, then uploads each draw list
 * and draws its commands one by one. It changes blending and culling without MeshPass knowing, so
 * a mesh pass that follows needs MeshPass::Reset() first.
 */
#include "platform/render/gl/ImGuiGlRenderer.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <cstdint>

#include "platform/render/gl/GlBufferOffset.h"
#include "platform/render/gl/ShaderSources.h"

namespace bw {

ImGuiGlRenderer::ImGuiGlRenderer() : _program("overlay", shaders::OverlayVertex, shaders::OverlayFragment) {
    _projectionAt = _program.Location("uProjection");
    _texAt = _program.Location("uTex");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The element buffer binding is stored in the vertex array, the GL_ARRAY_BUFFER binding is
    // not. That is why Render binds _vbo again but not _ibo.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    const GLsizei stride = sizeof(ImDrawVert);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Normalized, so colour bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, GlBufferOffset(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);

    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "breezeway-gles3";
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &_font);
    glBindTexture(GL_TEXTURE_2D, _font);
    // There is only mip level 0, and GL's default minifying filter wants mipmaps; without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): ImGui carries the GL texture name in its pointer id.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(_font)));
}

ImGuiGlRenderer::~ImGuiGlRenderer() {
    glDeleteTextures(1, &_font);
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
}

void ImGuiGlRenderer::Render(const ImDrawData& data) {
    const float fbWidth = data.DisplaySize.x * data.FramebufferScale.x;
    const float fbHeight = data.DisplaySize.y * data.FramebufferScale.y;
    // A zero-sized window has nothing to draw, and returning here also keeps the projection's
    // divisions off zero.
    if (fbWidth <= 0 || fbHeight <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(fbWidth), static_cast<GLsizei>(fbHeight));
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Colours come with straight alpha. The separate alpha factors keep an opaque target opaque: a
    // + 1 * (1 - a) = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);

    const float l = data.DisplayPos.x;
    const float r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y;
    const float b = data.DisplayPos.y + data.DisplaySize.y;
    // Column by column, maps x from l..r to -1..1 and y from t..b to 1..-1. With t = 0 and b =
    // 600, y = 150 gives 150 * 2 / -600 + 1 = 0.5.
    const float projection[16] = {
        2.0f / (r - l),    0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
        (t + b) / (b - t), 0, 1};
    _program.Use();
    glUniformMatrix4fv(_projectionAt, 1, GL_FALSE, projection);
    glUniform1i(_texAt, 0);
    glActiveTexture(GL_TEXTURE0);
    // A sampler object left on unit 0 would override the filters and wrapping set on the font
    // texture.
    glBindSampler(0, 0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);

    const ImVec2 offset = data.DisplayPos;
    const ImVec2 scale = data.FramebufferScale;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx)), list->IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // The reset marker is a special value and not a function, so it must not be
                // called. Nothing is set again after a callback, which therefore has to leave the
                // GL state as it found it.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            const float x0 = (cmd.ClipRect.x - offset.x) * scale.x;
            const float y0 = (cmd.ClipRect.y - offset.y) * scale.y;
            const float x1 = (cmd.ClipRect.z - offset.x) * scale.x;
            const float y1 = (cmd.ClipRect.w - offset.y) * scale.y;
            if (x1 <= x0 || y1 <= y0) continue;
            // GL counts scissor rows from the bottom, so the lower edge y1 becomes the origin. At
            // scale 2 and height 1200, a clip from y 20 to 70 gives y1 = 140, origin 1060 and
            // height 100.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(fbHeight - y1),
                      static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D,
                          static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID())));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           GlBufferOffset(cmd.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    // The scissor would also crop later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace bw
