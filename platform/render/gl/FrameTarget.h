#pragma once
// Where a frame is drawn before it reaches the window: a multisampled colour and depth buffer
// (smooth edges), resolved into a plain picture that is shown, and read back for screenshots.
// Drawing into targets of our own also keeps read-back working in hidden and offscreen
// windows. Where the driver allows it (the window's pixels have the same format), the samples
// are resolved straight into the window, and into the picture only when it is read: one pass
// over the frame instead of two, which a software renderer feels.

#include <vector>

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
    // Ends the frame: resolves the samples and, `toWindow`, shows the frame in the window's
    // framebuffer.
    void Finish(bool toWindow);
    // The last frame drawn (resolved first if it has not been).
    FrameImage Read() const;
    // GL errors that were pending when this target tried the straight resolve (which has to read
    // them to see its own), for GlRenderer::TakeErrors to report.
    std::vector<unsigned> TakeHeldErrors();

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Samples() const { return _samples; }

  private:
    enum class Straight { Untried, Works, Refused };

    void Release();
    // The samples into the picture.
    void Resolve() const;
    // The picture into the window's framebuffer.
    void Present() const;
    // Resolves the samples straight into the window's framebuffer; false where the driver refuses.
    bool ResolveIntoWindow();

    int _requestedSamples;
    int _samples = 0;
    int _width = 0;
    int _height = 0;
    unsigned _drawFbo = 0;
    unsigned _drawColor = 0;
    unsigned _drawDepth = 0;
    unsigned _resolveFbo = 0;
    unsigned _resolveColor = 0;
    Straight _straight = Straight::Untried;
    // GL errors pending before the straight resolve was tried, kept for TakeHeldErrors.
    std::vector<unsigned> _heldErrors;
    // Whether the picture holds the last frame drawn.
    mutable bool _resolved = false;
};

}  // namespace bw
