#pragma once
// Where a frame is drawn before it reaches the window: a multisampled colour and depth buffer
// (smooth edges), resolved into a plain picture that is shown, and read back for screenshots.
// Drawing into targets of our own also keeps read-back working in hidden and offscreen
// windows.

#include "platform/render/gl/FrameImage.h"

namespace bw {

class FrameTarget {
  public:
    // `samples` 0 draws without multisampling; more than the driver offers is lowered.
    explicit FrameTarget(int samples = 4);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes the buffers `width` x `height` pixels (again when the size changed).
    void Resize(int width, int height);
    // Binds the buffer to draw into.
    void BindForDrawing() const;
    // Resolves the samples into the picture (before reading or showing it).
    void Resolve() const;
    // Copies the picture to the window's framebuffer.
    void Present() const;
    FrameImage Read() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Samples() const { return _samples; }

  private:
    void Release();

    int _requestedSamples;
    int _samples = 0;
    int _width = 0;
    int _height = 0;
    unsigned _drawFbo = 0;
    unsigned _drawColor = 0;
    unsigned _drawDepth = 0;
    unsigned _resolveFbo = 0;
    unsigned _resolveColor = 0;
};

}  // namespace bw
