/*
 * Fits a root canvas to the screen and keeps the scene's canvas registry up to date. Enabling
 * registers the canvas, brings up the event system and calls Refresh, which turns the scale into a
 * node scale, a centred position and a rectangle size. Refresh remembers what it applied last, so
 * repeated calls do little while screen and settings stay the same.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

namespace bw {

// Blends the two ratios as logarithms, so doubling one side and halving the other cancel out at
// 0.5. A 2160x1920 screen with a 1080x1920 reference and match 0.5 gives logs 1 and 0, hence
// 2^0.5, about 1.41. Sizes of zero or below have no usable logarithm and give 1.
float Canvas::ScaleForScreen(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root.uiScaleMode == ScaleMode::ConstantPixelSize)
        return root.scaleFactor > 0 ? root.scaleFactor : 1.0f;
    return ScaleForScreen(Screen::Size(), root.referenceResolution, root.matchWidthOrHeight);
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Owner().Parent();
    return !parent || parent->GetComponentInParent<Canvas>() == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        // Overwrites the result on the way up, so the last canvas found, the topmost, wins.
        if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    return *root;
}

UiRect& Canvas::Rect() {
    if (UiRect* rect = GetComponent<UiRect>()) return *rect;
    return Owner().AddComponent<UiRect>();
}

void Canvas::Refresh() {
    // Runs before the root check, so a nested canvas gets a rectangle too.
    UiRect& rect = Rect();
    if (!IsRootCanvas()) return;
    const float scale = ScaleFactor();
    const Vec2 screen = Screen::Size();
    const Vec2 size = screen / scale;
    // The rectangle's own size is compared as well, so a size set from outside is put back.
    if (_appliedScreen == Screen::Version() && _appliedScale == scale && rect.SizeDelta() == size &&
        _appliedSize == size) {
        return;
    }
    _appliedScreen = Screen::Version();
    _appliedScale = scale;
    _appliedSize = size;
    // World units below the canvas are screen pixels, whatever the nodes above it do.
    SceneNode& node = Node();
    node.SetRotation(Quat{1, 0, 0, 0});
    Vec3 parentScale{1, 1, 1};
    if (const SceneNode* parent = node.Parent()) parentScale = parent->LossyScale();
    auto safe = [](float v) { return std::abs(v) > 1e-6f ? v : 1.0f; };
    // Divides out the parent's scale: a scale of 3 below a parent at 2 needs a local 1.5.
    node.SetLocalScale(
        {scale / safe(parentScale.x), scale / safe(parentScale.y), scale / safe(parentScale.z)});
    node.SetPosition({screen.x * 0.5f, screen.y * 0.5f, node.Position().z});
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.Apply();
}

void Canvas::OnCreated() {
    Refresh();
}

void Canvas::OnEnabled() {
    if (Scene* scene = GetScene()) {
        scene->System<CanvasRegistry>().Add(*this);
        scene->System<EventSystem>();
    }
    _appliedScreen = 0;
    Refresh();
}

void Canvas::OnDisabled() {
    if (Scene* scene = GetScene()) {
        if (auto* registry = scene->FindSystem<CanvasRegistry>()) registry->Remove(*this);
    }
}

void Canvas::Fields(FieldVisitor& v) {
    v("renderMode", renderMode);
    v("uiScaleMode", uiScaleMode);
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
    v("scaleFactor", scaleFactor);
    v("referencePixelsPerUnit", referencePixelsPerUnit);
    v("sortingOrder", sortingOrder);
    v("planeDistance", planeDistance);
}

}  // namespace bw
