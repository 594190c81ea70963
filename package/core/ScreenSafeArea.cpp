/*
 * Adjusts a rectangle's anchors to the screen's safe area, starting from the anchors it has and
 * the two edge flags. The authoring command works on the object's children instead: it gives them
 * this component, then removes it from the object itself.
 */
#include "package/core/ScreenSafeArea.h"

#include <stdexcept>
#include <string>

#include "package/core/OrvaneScreensName.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Screen.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

void ScreenSafeArea::SafeAreaForSelfRect() {
    _selfRect = GetComponent<bw::UiRect>();
    if (!_selfRect) throw std::invalid_argument("self rect not found");
    ApplySafeArea(*_selfRect);
}

void ScreenSafeArea::ApplySafeArea(bw::UiRect& panel) const {
    const bw::Screen::Anchors anchors =
        bw::Screen::SafeAreaAnchors(panel.AnchorMin(), panel.AnchorMax(), _safeButtom, _safeTop);
    panel.SetAnchors(anchors.min, anchors.max);
}

void ScreenSafeArea::SetToChildScreens() {
    SafeAreaForOrvaneScreensRect();
    // This has to come last: the call destroys this component, so no member may be used after it.
    bw::DestroyImmediate(*this);
}

void ScreenSafeArea::SafeAreaForOrvaneScreensRect() {
    const bw::SceneNode& node = Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        bw::SceneObject& child = node.Child(i).Owner();
        // Skipping children that already carry the component lets the command run again without
        // adding a second one. A new component starts with its own default flags, not with this
        // one's.
        if (!child.GetComponent<bw::UiRect>() || child.GetComponent<ScreenSafeArea>()) continue;
        if (child.Name() == StaticFields::OrvaneScreensName::ReusableUI) continue;
        child.AddComponent<ScreenSafeArea>();
        bw::Log::Info("SafeArea added to" + child.Name());
    }
}

void ScreenSafeArea::Fields(bw::FieldVisitor& v) {
    v("_SafeTop", _safeTop);
    v("_SafeButtom", _safeButtom);
    v("_selfRect", _selfRect);
    v("_screensRect", _screensRect);
}

void ScreenSafeArea::Operations(bw::OperationVisitor& v) {
    v("SetToChildScreens", [this] { SetToChildScreens(); });
}

}  // namespace Packages::Scripts::Runtime::ScreenPreset
