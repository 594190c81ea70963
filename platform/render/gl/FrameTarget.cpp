/*
 * Draws each frame into renderbuffers of its own and then copies it to the window, to memory, or
 * to both. Resize has to come first, since it makes the buffers; then each frame goes through
 * BindForDrawing, the drawing itself and Finish, after which Read may fetch the picture. With
 * multisampling there are two framebuffers, one for the samples and one for the resolved picture;
 * without it the picture is drawn into directly. The _resolved flag ties the steps together by
 * telling whether the picture is up to date, so the samples are resolved at most once a frame.
 */
#include "platform/render/gl/FrameTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/render/gl/GlError.h"

namespace bw {
// Makes no GL calls: the buffers wait for the first Resize.
FrameTarget::FrameTarget(int samples) : _requestedSamples(std::max(0, samples)) {}

// Release calls GL, so the context has to be current here.
FrameTarget::~FrameTarget() {
    Release();
}

// Clearing the ids lets this run twice without harm, and the zero size makes the next Resize build
// everything again, as it clamps to at least 1.
void FrameTarget::Release() {
    if (_drawFbo) glDeleteFramebuffers(1, &_drawFbo);
    if (_resolveFbo) glDeleteFramebuffers(1, &_resolveFbo);
    if (_drawColor) glDeleteRenderbuffers(1, &_drawColor);
    if (_drawDepth) glDeleteRenderbuffers(1, &_drawDepth);
    if (_resolveColor) glDeleteRenderbuffers(1, &_resolveColor);
    _drawFbo = _resolveFbo = _drawColor = _drawDepth = _resolveColor = 0;
    _width = _height = 0;
}

void FrameTarget::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == _width && height == _height) return;
    Release();
    _width = width;
    _height = height;

    glGenRenderbuffers(1, &_resolveColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &_resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColor);

    // A request for 8 where the driver offers 4 gives 4. A result of 1 smooths nothing, so it
    // takes the plain path and is reported as 0.
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    _samples = std::min(_requestedSamples, static_cast<int>(maxSamples));
    if (_samples > 1) {
        glGenRenderbuffers(1, &_drawColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _drawColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &_drawDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, _drawDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH24_STENCIL8, width, height);
        glGenFramebuffers(1, &_drawFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _drawColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _drawDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // No multisampling here: draw straight into the picture.
            glDeleteFramebuffers(1, &_drawFbo);
            glDeleteRenderbuffers(1, &_drawColor);
            glDeleteRenderbuffers(1, &_drawDepth);
            _drawFbo = _drawColor = _drawDepth = 0;
            _samples = 0;
        }
    } else {
        _samples = 0;
    }
    // Reached both when no samples were wanted and when the multisampled buffers were refused.
    // Only here does the picture need a depth buffer, because otherwise depth testing happens in
    // the multisampled one.
    if (!_drawFbo) {
        glGenRenderbuffers(1, &_drawDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, _drawDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _drawDepth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        throw GlError("the driver cannot draw into a " + std::to_string(width) + " x " +
                      std::to_string(height) + " picture");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo ? _drawFbo : _resolveFbo);
    glViewport(0, 0, _width, _height);
    // Without a sample buffer the drawing lands in the picture itself, so nothing is left to
    // resolve.
    _resolved = !_drawFbo;
}

void FrameTarget::Resolve() const {
    if (_resolved || !_drawFbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
    // The scissor box also clips blits; left on, it would copy only part of the frame.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _resolved = true;
}

void FrameTarget::Finish(bool toWindow) {
    if (!toWindow) {
        Resolve();
        return;
    }
    // The straight path leaves _resolved false, so a later Read still resolves the samples, which
    // must not have been drawn over by then. On refusal the same frame goes through the picture
    // instead.
    if (_drawFbo && _straight != Straight::Refused && ResolveIntoWindow()) return;
    Resolve();
    Present();
}

bool FrameTarget::ResolveIntoWindow() {
    // A multisampled copy needs the same pixel format on both sides; whether the window's has
    // it is known only by trying, once.
    if (_straight == Straight::Untried) {
        // An older error would be mistaken for a refusal of the blit below. The limit of 16 ends
        // the loop if the driver never stops reporting.
        for (GLenum error = glGetError(); error != GL_NO_ERROR && _heldErrors.size() < 16;
             error = glGetError())
            _heldErrors.push_back(error);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (_straight == Straight::Untried)
        _straight = glGetError() == GL_NO_ERROR ? Straight::Works : Straight::Refused;
    return _straight == Straight::Works;
}

std::vector<unsigned> FrameTarget::TakeHeldErrors() {
    std::vector<unsigned> errors;
    errors.swap(_heldErrors);
    return errors;
}

// Shows whatever the picture holds, so Resolve has to run before it.
void FrameTarget::Present() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

FrameImage FrameTarget::Read() const {
    FrameImage image(_width, _height);
    if (_width == 0 || _height == 0) return image;
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Four bytes a pixel make every row a multiple of the pack alignment, so GL adds no padding.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(_width) * _height * 4);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; pictures from the top.
    const std::size_t stride = static_cast<std::size_t>(_width) * 4;
    auto& pixels = image.MutablePixels();
    // With a height of 3, picture row 0 comes from GL row 2 and row 2 from GL row 0.
    for (int y = 0; y < _height; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * stride,
                    rows.data() + static_cast<std::size_t>(_height - 1 - y) * stride, stride);
    }
    // The frame is opaque whatever blending left in the alpha channel.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return image;
}

}  // namespace bw
