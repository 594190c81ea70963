/*
 * Refreshes each canvas and then runs two passes over its tree. The first fits sizes from the
 * leaves up, the second places rectangles from the root down, so placing works with final sizes.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiRect.h"

namespace bw {
namespace {

// Sizes first, deepest first: a fitted parent measures children that are fitted already.
void Fit(SceneObject& object) {
    // Inactive objects and those without a rectangle end the descent, here and in Place.
    if (!object.ActiveInHierarchy()) return;
    const UiRect* rect = object.GetComponent<UiRect>();
    if (!rect) return;
    SceneNode& node = object.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Fit(node.Child(i).Owner());
    if (ContentSizeFitter* fitter = rect->Parts().fitter; fitter && fitter->Enabled()) fitter->Fit();
}

// Then places, top down.
void Place(SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    UiRect* rect = object.GetComponent<UiRect>();
    if (!rect) return;
    rect->Apply(false);
    // Runs between the object's own Apply and its children's: the group needs its own rectangle
    // placed, and the children then apply what it gave them.
    if (LayoutGroup* group = rect->Parts().layout; group && group->Enabled()) group->SetLayout();
    SceneNode& node = object.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Place(node.Child(i).Owner());
}

}  // namespace

void UiLayout::Refresh(Scene& scene) {
    CanvasRegistry::Roots canvases(scene.System<CanvasRegistry>());
    for (Canvas* canvas : canvases) {
        canvas->Refresh();
        RefreshTree(canvas->Owner());
    }
}

void UiLayout::RefreshTree(SceneObject& root) {
    Fit(root);
    Place(root);
}

}  // namespace bw
