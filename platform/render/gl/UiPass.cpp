/*
 * Plays back a recorded UI draw list with one vertex array, one vertex buffer and one index
 * buffer. Upload fills the buffers, and Draw then walks the batches in order, setting scissor and
 * texture for each and letting a callback draw the 3D models that belong between them. Draw sends
 * no vertices itself, so Upload must have run with the same list before it. Prepare sets the GL
 * state the batches share, and Draw runs it again after every model, because the callback may
 * leave other state behind.
 */
#include "platform/render/gl/UiPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/GlBufferOffset.h"
#include "platform/render/gl/GpuTextureCache.h"
#include "platform/render/gl/ShaderSources.h"

namespace bw {

UiPass::UiPass() : _program("ui", shaders::UiVertex, shaders::UiFragment) {
    _projectionAt = _program.Location("uProjection");
    _texAt = _program.Location("uTex");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    using Vertex = UiDrawList::Vertex;
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Colours are four bytes a vertex, normalised on the way into the shader: 255 arrives as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, GlBufferOffset(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
}

void UiPass::Upload(const UiDrawList& list) {
    if (list.Indices().empty()) return;
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(UiDrawList::Vertex)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    // The index buffer binding is part of the vertex array's state, so binding _vao brought _ibo
    // back; the array buffer binding is not, and had to be made by hand. Indices are 32 bits wide,
    // hence the 4, which must match GL_UNSIGNED_INT in Draw.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * 4),
                 list.Indices().data(), GL_STREAM_DRAW);
    glBindVertexArray(0);
}

void UiPass::Prepare(const UiDrawList& list, Vec2 target) {
    _program.Use();
    glUniformMatrix4fv(_projectionAt, 1, GL_FALSE, glm::value_ptr(list.ScreenProjection()));
    glUniform1i(_texAt, 0);
    glViewport(0, 0, static_cast<GLsizei>(target.x), static_cast<GLsizei>(target.y));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Premultiplied colour; the frame's alpha stays as the opaque fill left it (1).
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(_vao);
}

// Rounds outwards so that a partly covered pixel stays visible: edges at 5 and 15 with a scale of
// 1.5 give 7.5 and 22.5, which become 7 and 23, a width of 16. Clamping to the target turns a clip
// that lies wholly outside into an empty box.
void UiPass::Scissor(const Rectangle& clip, Vec2 scale, Vec2 target) const {
    const float x0 = std::clamp(std::floor(clip.x * scale.x), 0.0f, target.x);
    const float y0 = std::clamp(std::floor(clip.y * scale.y), 0.0f, target.y);
    const float x1 = std::clamp(std::ceil(clip.XMax() * scale.x), 0.0f, target.x);
    const float y1 = std::clamp(std::ceil(clip.YMax() * scale.y), 0.0f, target.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(x1 - x0),
              static_cast<GLsizei>(y1 - y0));
}

void UiPass::Draw(const UiDrawList& list, Canvas::RenderMode mode, Vec2 target, GpuTextureCache& textures,
                  RenderStats& stats, const ModelDrawer& drawModel) {
    const auto& batches = list.Batches();
    const auto& models = list.Models();
    const auto& canvases = list.Canvases();
    auto inMode = [&](int canvas) {
        return canvas >= 0 && canvas < static_cast<int>(canvases.size()) &&
               canvases[static_cast<std::size_t>(canvas)].renderMode == mode;
    };
    const Vec2 screen = list.ScreenSize();
    // Clip rectangles are in the list's screen units, the scissor box in target pixels: a screen
    // 1280 wide on a target of 2560 gives 2. A screen size of zero falls back to 1 instead of
    // dividing by it.
    const Vec2 scale{screen.x > 0 ? target.x / screen.x : 1.0f, screen.y > 0 ? target.y / screen.y : 1.0f};

    bool prepared = false;
    std::size_t nextModel = 0;
    // Draws the models due before this batch: one with afterBatches 2 comes after batches 0 and 1.
    // nextModel only moves forward, so a marker is visited once, and markers of another render
    // mode are passed over. This relies on the models being sorted by afterBatches.
    auto drawModelsBefore = [&](std::size_t batchIndex) {
        while (nextModel < models.size() && models[nextModel].afterBatches <= batchIndex) {
            const auto& marker = models[nextModel++];
            if (!inMode(marker.canvas) || !marker.object) continue;
            glDisable(GL_SCISSOR_TEST);
            drawModel(marker);
            ++stats.uiModels;
            prepared = false;
        }
    };
    for (std::size_t i = 0; i < batches.size(); ++i) {
        drawModelsBefore(i);
        const UiDrawList::Batch& batch = batches[i];
        if (!inMode(batch.canvas) || batch.indexCount == 0) continue;
        if (batch.clipped && (batch.clip.width <= 0 || batch.clip.height <= 0)) continue;
        if (!prepared) {
            Prepare(list, target);
            prepared = true;
        }
        if (batch.clipped) {
            Scissor(batch.clip, scale, target);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        textures.Bind(batch.texture, TextureWrap::Clamp);
        // firstIndex counts indices while GL wants a byte offset: index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       GlBufferOffset(static_cast<std::size_t>(batch.firstIndex) * 4));
        ++stats.drawCalls;
        ++stats.uiBatches;
        stats.triangles += static_cast<int>(batch.indexCount / 3);
    }
    // The largest size_t is past any batch index, so this draws the models that follow the last
    // batch.
    drawModelsBefore(static_cast<std::size_t>(-1));
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace bw
