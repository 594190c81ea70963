#pragma once
// The root of a UI tree. A root canvas covers the screen: it scales its reference
// resolution to the screen (a log-space blend of the width and height ratios) and puts its
// node so that world units below it are screen pixels. Canvases draw and receive pointer
// events in `sortingOrder`, higher on top.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bw {

class UiRect;

class Canvas : public Component {
    BW_COMPONENT(Canvas)
  public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    // Camera mode lays out exactly like the overlay; the renderer draws such a canvas
    // before the overlays.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height, in between a blend.
    float matchWidthOrHeight = 0.5f;
    // The scale with a constant pixel size.
    float scaleFactor = 1.0f;
    // Sprite pixels per canvas unit come from sprite.pixelsPerUnit / this.
    float referencePixelsPerUnit = 100.0f;
    int sortingOrder = 0;
    // Camera mode: how far in front of the camera the renderer places the canvas.
    float planeDistance = 100.0f;

    // Canvas units to screen pixels.
    float ScaleFactor() const;
    static float ScaleForScreen(Vec2 screen, Vec2 reference, float match);

    // No canvas above it.
    bool IsRootCanvas() const;
    // The top canvas of the tree it belongs to (itself when it is a root).
    const Canvas& RootCanvas() const;
    UiRect& Rect();

    // Fits a root canvas to the screen when the screen or the settings changed.
    void Refresh();

    void Fields(FieldVisitor& v) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    std::uint64_t _appliedScreen = 0;
    float _appliedScale = 0;
    Vec2 _appliedSize{0, 0};
};

}  // namespace bw
